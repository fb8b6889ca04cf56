/*
 * Keeps a process-wide registry of event subscriptions and delivers emitted events to them. A
 * subscription hangs either on a tree of nodes named by dotted paths under a root called "Object",
 * or, with no path, on the event's own entry in a flat name list that also numbers every event
 * name. RsSubscribeEvent builds missing branches and adds the subscriber; RsEmitEvent collects
 * (peer, code) pairs under the lock from the subtree at the path and from the path-less entry, and
 * calls the emitter for each pair only after releasing the lock.
 */
#include "framework/rsevents.h"

#include <stdlib.h>
#include <string.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/strutils.h"

namespace {

// A subscriber to this name at a node matches every event emitted through that node; a path-less
// subscriber to it is reached only when an event is emitted under this very name.
const char kAny[] = "eventAny";

int match_any(const char*, const char*) { return 1; }
int no_lock() { return 0; }
int igemit(const evt_filter*, int, int, const char*) { return 0; }

struct Subscriber {
    int peer;
    int code;
    evt_match_fn match;
    std::string condition;
    // Keeps a null condition apart from an empty one, because serve hands match a null only when
    // no condition was given.
    bool has_condition;
};

}  // namespace

struct evt_entry {
    size_t name_index;  // into the event list
    std::vector<Subscriber> subscribers;
};

namespace {

struct Node {
    std::string name;
    std::vector<std::unique_ptr<evt_entry>> events;
    std::vector<std::unique_ptr<Node>> children;
    Node* parent = nullptr;
};

struct NamedEntry {
    std::string name;
    std::unique_ptr<evt_entry> entry;  // the path-less subscribers
};

struct Tree {
    Node root;
    std::vector<NamedEntry> names;
    evt_lock_fn lock = no_lock;
    evt_lock_fn unlock = no_lock;
    evt_emit_fn emitter = igemit;
    Tree() { root.name = "Object"; }
};

Tree& tree() {
    static Tree* t = new Tree;  // lives as long as the process, as subscriptions do
    return *t;
}

struct Locked {
    Locked() { tree().lock(); }
    ~Locked() { tree().unlock(); }
};

// Non-empty parts of a dotted path, at most EVT_MAX_PARTS pieces cut.
std::vector<std::string> nd_split(const char* path) {
    std::vector<std::string> parts;
    char* copy = stringdup(path);
    if (!copy) return parts;
    char* pieces[EVT_MAX_PARTS];
    // At most EVT_MAX_PARTS pieces are cut, the last keeping any further dots, and empty pieces
    // are dropped: "a..b" gives {"a","b"}, and a null path gives nothing.
    int n = string_split(copy, pieces, EVT_MAX_PARTS, '.');
    for (int i = 0; i < n; ++i)
        if (*pieces[i]) parts.emplace_back(pieces[i]);
    free(copy);
    return parts;
}

// Deepest existing node along the parts; *depth = parts matched.
Node* search_node(const std::vector<std::string>& parts, size_t* depth) {
    Node* node = &tree().root;
    size_t i = 0;
    for (; i < parts.size(); ++i) {
        Node* next = nullptr;
        for (auto& child : node->children)
            if (child->name == parts[i]) {
                next = child.get();
                break;
            }
        // A missing name ends the walk and keeps the nodes matched so far, so the result is never
        // null and is the root when nothing matches.
        if (!next) break;
        node = next;
    }
    *depth = i;
    return node;
}

size_t name_index(const char* event, bool add, bool* found) {
    auto& names = tree().names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i].name == event) {
            *found = true;
            return i;
        }
    *found = false;
    if (!add) return 0;
    // Each new name also gets an empty entry for path-less subscribers, even when it is first used
    // with a path.
    names.push_back(NamedEntry{event, std::make_unique<evt_entry>()});
    names.back().entry->name_index = names.size() - 1;
    *found = true;
    return names.size() - 1;
}

evt_entry* node_entry(Node* node, const char* event, bool add) {
    bool found = false;
    size_t index = name_index(event, add, &found);
    if (!found) return nullptr;
    for (auto& entry : node->events)
        if (entry->name_index == index) return entry.get();
    if (!add) return nullptr;
    node->events.push_back(std::make_unique<evt_entry>());
    node->events.back()->name_index = index;
    return node->events.back().get();
}

using Deliveries = std::vector<std::pair<int, int>>;

int serve(evt_entry* entry, const char* text, Deliveries* out) {
    if (!entry) return 0;
    int count = 0;
    for (const Subscriber& s : entry->subscribers) {
        if (!s.match(s.has_condition ? s.condition.c_str() : nullptr, text)) continue;
        out->emplace_back(s.peer, s.code);
        ++count;
    }
    return count;
}

int dispatch(Node* node, const char* event, const char* text, Deliveries* out) {
    int count = serve(node_entry(node, event, false), text, out);
    count += serve(node_entry(node, kAny, false), text, out);
    // A node whose name starts with '$' has its own subscribers served, but events emitted above
    // it do not reach its children.
    if (node->name[0] == '$') return count;
    for (auto& child : node->children) count += dispatch(child.get(), event, text, out);
    return count;
}

}  // namespace

extern "C" {

evt_emit_fn evt_init(evt_lock_fn lock, evt_lock_fn unlock, evt_emit_fn emitter) {
    Tree& t = tree();
    t.lock = lock ? lock : no_lock;
    t.unlock = unlock ? unlock : no_lock;
    t.emitter = emitter ? emitter : igemit;
    return t.emitter;
}

evt_entry* RsSubscribeEvent(int peer, int code, const char* path, const char* event, evt_match_fn match,
                            const char* condition) {
    if (!event) return nullptr;
    if (!match) match = match_any;
    Locked locked;
    evt_entry* entry = nullptr;
    if (path && *path) {
        std::vector<std::string> parts = nd_split(path);
        size_t depth = 0;
        // Only the parts past the deepest existing node are created, each new node becoming the
        // parent of the next.
        Node* node = search_node(parts, &depth);
        for (; depth < parts.size(); ++depth) {  // loc_create_branch
            auto child = std::make_unique<Node>();
            child->name = parts[depth];
            child->parent = node;
            node->children.push_back(std::move(child));
            node = node->children.back().get();
        }
        entry = node_entry(node, event, true);
    } else {
        bool found = false;
        entry = tree().names[name_index(event, true, &found)].entry.get();
    }
    // Duplicates are judged by peer, code and match only, so a repeat with another condition keeps
    // the first condition.
    for (const Subscriber& s : entry->subscribers)
        if (s.peer == peer && s.code == code && s.match == match) return entry;
    entry->subscribers.push_back(Subscriber{peer, code, match, condition ? condition : "", condition != nullptr});
    return entry;
}

int RsUnsubscribeEvent(int, int, const char*, const char*) { return 0; }

void evt_reset(void) {
    Tree& t = tree();
    // The tree is moved out under the lock, and these locals free it when the function returns,
    // after the lock is released.
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<evt_entry>> events;
    std::vector<NamedEntry> names;
    {
        Locked held;
        children.swap(t.root.children);
        events.swap(t.root.events);
        names.swap(t.names);
    }
}

int RsEmitEvent(const char* path, const char* event, const char* text, evt_emit_fn emitter,
                const evt_filter* filter) {
    // A null path or event, or a path longer than EVT_MAX_EMIT_PATH, delivers nothing; an empty
    // path is allowed and reaches only the path-less subscribers.
    if (!path || !event || strlen(path) > EVT_MAX_EMIT_PATH) return 0;
    if (!text) text = "";
    Deliveries deliveries;
    int count = 0;
    evt_emit_fn emit;
    {
        Locked locked;
        emit = emitter ? emitter : tree().emitter;
        std::vector<std::string> parts = nd_split(path);
        if (!parts.empty()) {
            size_t depth = 0;
            // depth goes unused, so an unmatched tail is dropped. Example: "click" has one
            // subscriber at "a" and one with no path, and "a" has no child "b"; emitting "click"
            // on "a.b" serves "a" and its subtree, then the path-less entry, and returns 2 if both
            // match.
            count += dispatch(search_node(parts, &depth), event, text, &deliveries);
        }
        bool found = false;
        size_t index = name_index(event, false, &found);
        if (found) count += serve(tree().names[index].entry.get(), text, &deliveries);
    }
    // Served after the lock: an emitter sends, may block and may subscribe.
    for (const auto& d : deliveries) emit(filter, d.first, d.second, text);
    return count;
}

void event_subscribe(int, void*, unsigned count, char** args) {
    if (count < 4) return;
    // atoi turns a non-numeric peer or code into 0; with no match given, every text matches.
    RsSubscribeEvent(atoi(args[0]), atoi(args[1]), args[2], args[3], nullptr, nullptr);
}

void event_unsubscribe(int, void*, unsigned count, char** args) {
    if (count < 3) return;
    RsUnsubscribeEvent(atoi(args[0]), atoi(args[1]), args[2], count > 3 ? args[3] : nullptr);
}

void event_emit(int, void*, unsigned count, char** args) {
    if (count < 3) return;
    // Uses the emitter set by evt_init, with no filter.
    RsEmitEvent(args[0], args[1], args[2], nullptr, nullptr);
}

}  // extern "C"
