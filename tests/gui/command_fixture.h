#pragma once
// The main window on the recording client API with cameras playing in its
// tiles, for the tests of the camera commands, menus and window behaviour.

#include <QLabel>
#include <QStandardItemModel>
#include <QtTest/QtTest>

#include <algorithm>
#include <string>
#include <vector>

#include "clientapi/fake/clientapi_fake.h"
#include "gui/VYPlayWidget.h"
#include "gui/Widget.h"
#include "gui/WidgetItemData.h"
#include "gui/support/fake_secret_store.h"
#include "gui/support/scripted_modal_runner.h"
#include "ui_Widget.h"

namespace cmdtest {

inline int count(const std::string& prefix)
{
    const auto all = clientapi_fake::Calls();
    return int(std::count_if(all.begin(), all.end(),
                             [&prefix](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

inline _DevInfo recordOf(QStandardItem* item)
{
    _DevInfo info;
    vyItemRecord(item, info);
    return info;
}

struct Camera {
    QString id;
    bool local = true;
    int handle = 7;
    int permission = 3;
    const char* video = "H264";
    int admin = 1;
};

struct Window {
    explicit Window(ScriptedModalRunner& r) : runner(r)
    {
        g_pWidget = &w;
        w.initCAMT();
    }
    ~Window()
    {
        QVERIFY(clientapi_fake::Drain(std::chrono::seconds(30)));
        g_pWidget = nullptr;
    }

    // Adds the camera to its tree (online); its item.
    QStandardItem* add(const Camera& c)
    {
        _DevInfo info;
        info.iHandle = c.handle;
        info.nStatus = 1;
        info.nCount = 1;
        info.isLocal = c.local;
        info.iPermission = c.permission;
        info.iAdmin = c.admin;
        vyCopyText(info.devid, c.id.toLatin1());
        vyCopyText(info.alias, c.id.toLatin1());
        vyCopyText(info.videoType, c.video);
        vyCopyText(info.audioType, "G711");
        w.slotAddDevice(c.id, info, c.local);
        QStandardItemModel* model = c.local ? w.lanModel : w.wanModel;
        QString id = c.id;
        return w.findItemByDevid(id, model);
    }

    // The camera playing in a tile and selected; its tile number.
    int play(const Camera& c)
    {
        QStandardItem* item = add(c);
        if (!item)
            return -1;
        if (c.local)
            w.on_treeView_lan_doubleClicked(item->index());
        else
            w.on_treeView_internet_doubleClicked(item->index());
        _DevInfo info = recordOf(item);
        info.iPermission = c.permission;  // as the call's result would set it
        vySetItemRecord(item, info);
        selectWidget = info.iWidget;
        return info.iWidget;
    }

    void press(QStandardItem* item)
    {
        if (item->model() == w.lanModel)
            w.on_treeView_lan_pressed(item->index());
        else
            w.on_treeView_internet_pressed(item->index());
    }

    QString log() const { return w.ui->label_log->text(); }

    ScriptedModalRunner& runner;
    Widget w;
};

}  // namespace cmdtest
