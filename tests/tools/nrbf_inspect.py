#!/usr/bin/env python3
"""Independent MS-NRBF reader used to check the profile file the game writes.

Reads the record stream from the format's published description (not from the
game's code) and prints one line per member: name, type and value. Exits
non-zero when the stream is not one class object with primitive and
primitive-array members.
usage: nrbf_inspect.py FILE [--expect-class NAME] [--expect-members N]
"""
import struct
import sys

PRIMITIVES = {1: ("Boolean", "<?", 1), 8: ("Int32", "<i", 4)}


class Reader:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def take(self, n):
        if self.pos + n > len(self.data):
            raise ValueError("truncated at %d" % self.pos)
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def byte(self):
        return self.take(1)[0]

    def int32(self):
        return struct.unpack("<i", self.take(4))[0]

    def string(self):
        length, shift = 0, 0
        while True:
            b = self.byte()
            length |= (b & 0x7F) << shift
            shift += 7
            if not b & 0x80:
                break
        return self.take(length).decode("utf-8")

    def primitive(self, code):
        name, fmt, size = PRIMITIVES[code]
        return struct.unpack(fmt, self.take(size))[0]


def parse(data):
    r = Reader(data)
    if r.byte() != 0:
        raise ValueError("no header record")
    root, _header, major, minor = r.int32(), r.int32(), r.int32(), r.int32()
    if (major, minor) != (1, 0):
        raise ValueError("version %d.%d" % (major, minor))
    libraries, arrays, cls = {}, {}, None
    while True:
        rt = r.byte()
        if rt == 11:
            break
        if rt == 12:
            lid = r.int32()
            libraries[lid] = r.string()
        elif rt == 15:
            oid, length, code = r.int32(), r.int32(), r.byte()
            arrays[oid] = (code, [r.primitive(code) for _ in range(length)])
        elif rt == 5:
            oid, name = r.int32(), r.string()
            names = [r.string() for _ in range(r.int32())]
            kinds = [r.byte() for _ in names]
            codes = [r.byte() for _ in names]
            library = libraries[r.int32()]
            values = []
            for kind, code in zip(kinds, codes):
                if kind == 0:
                    values.append(("value", r.primitive(code)))
                elif kind == 7:
                    tag = r.byte()
                    if tag == 9:
                        values.append(("ref", r.int32()))
                    elif tag == 10:
                        values.append(("null", None))
                    else:
                        raise ValueError("array record %d inline not expected here" % tag)
                else:
                    raise ValueError("member kind %d" % kind)
            cls = (oid, name, library, names, kinds, codes, values)
        else:
            raise ValueError("record type %d" % rt)
    if r.pos != len(data):
        raise ValueError("bytes after message end")
    if cls is None or cls[0] != root:
        raise ValueError("root object missing")
    return cls, arrays


def main():
    args = sys.argv[1:]
    if not args:
        print(__doc__)
        return 2
    data = open(args[0], "rb").read()
    (oid, name, library, names, kinds, codes, values), arrays = parse(data)
    print("class %s (library %s), %d members" % (name, library, len(names)))
    for n, k, c, (how, v) in zip(names, kinds, codes, values):
        tname = PRIMITIVES[c][0] + ("[]" if k == 7 else "")
        if how == "ref":
            code, items = arrays[v]
            if code != c:
                raise ValueError("array element type of %s" % n)
            v = items
        print("%-22s %-9s %s" % (n, tname, v))
    if "--expect-class" in args and name != args[args.index("--expect-class") + 1]:
        print("class is %s" % name)
        return 1
    if "--expect-members" in args and len(names) != int(args[args.index("--expect-members") + 1]):
        print("member count is %d" % len(names))
        return 1
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (ValueError, KeyError) as e:
        print("not a valid stream: %s" % e)
        sys.exit(1)
