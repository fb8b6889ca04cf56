"""Reads the output of the dump helper with a bencode decoder of its own,
checks what it holds, and requires its re-encoding to be byte-identical."""
import subprocess
import sys


def decode(data, pos=0):
    c = data[pos:pos + 1]
    if c == b"d":
        pos += 1
        out = {}
        while data[pos:pos + 1] != b"e":
            key, pos = decode(data, pos)
            assert isinstance(key, bytes), "key is not a string"
            assert key not in out, "repeated key"
            out[key], pos = decode(data, pos)
        return out, pos + 1
    if c == b"l":
        pos += 1
        out = []
        while data[pos:pos + 1] != b"e":
            item, pos = decode(data, pos)
            out.append(item)
        return out, pos + 1
    if c == b"i":
        end = data.index(b"e", pos)
        return int(data[pos + 1:end]), end + 1
    colon = data.index(b":", pos)
    n = int(data[pos:colon])
    start = colon + 1
    assert start + n <= len(data), "string runs past the end"
    return data[start:start + n], start + n


def encode(value):
    if isinstance(value, dict):  # insertion order, as received
        return b"d" + b"".join(encode(k) + encode(v) for k, v in value.items()) + b"e"
    if isinstance(value, list):
        return b"l" + b"".join(encode(v) for v in value) + b"e"
    if isinstance(value, int):
        return b"i%de" % value
    return b"%d:%s" % (len(value), value)


def main():
    data = subprocess.run([sys.argv[1]], check=True, stdout=subprocess.PIPE).stdout
    message, end = decode(data)
    assert end == len(data), "text after the dictionary"
    assert list(message) == [b"MainCmd", b"SubCmd", b"Empty", b"Body", b"Last"], list(message)
    assert message[b"SubCmd"] == b"-2147483648"
    assert message[b"Empty"] == b""
    inner = message[b"Body"][b"Inner"]
    assert inner[b"Depth"] == b"3"
    assert inner[b"Text"] == b"x=1;y=^equal"
    assert inner[b"List"] == [1, b"a\0b", {b"k": -7}, []], inner[b"List"]
    assert inner[b"Int"] == 42
    again = encode(message)
    assert again == data, (again, data)


if __name__ == "__main__":
    main()
