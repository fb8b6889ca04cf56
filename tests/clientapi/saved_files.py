"""Where clientapi_client_node --save keeps a call's video."""
import os


def file_name(name):
    """FileName of client_node.cpp: [A-Za-z0-9-] stay, every other byte is "_" and two hex digits."""
    out = "".join(chr(b) if chr(b).isascii() and (chr(b).isalnum() or b == ord("-")) else "_%02x" % b
                  for b in name.encode()[:64])
    return out or "_"


def video_path(save, callid):
    return os.path.join(save, file_name(callid) + ".video")
