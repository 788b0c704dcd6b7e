#!/usr/bin/env python3
"""A second reader and writer of MS-NRBF, written from the published format and sharing nothing with
the game's. Both work on the town that sample_town.h also describes.

    second_opinion.py check DIR          the files in DIR hold exactly that town
    second_opinion.py write DIR STYLE    write them, in one of the ways that the format allows
"""
import io
import itertools
import struct
import sys
from collections import namedtuple
from pathlib import Path

L = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"
PRIMITIVES = {bool: (1, "?"), int: (8, "i"), float: (11, "f")}
FORMATS = dict(PRIMITIVES.values())
STYLES = ("typed", "untyped", "untyped-boxed", "nested")

Record = namedtuple("Record", "name members is_value")
Array = namedtuple("Array", "item_type items")  # A primitive's code, "string" or a class name.
Reference = namedtuple("Reference", "id")


def record(name, is_value=False, **members):
    return Record(name, list(members.items()), is_value)


def ints(*items):
    return Array(8, list(items))


def cell(x, y):
    return record("Vector2Serialized", True, x=float(x), y=float(y))


def block(x, y, standing, waiting, flags, timer):
    return record("BlockToSave", coord=ints(x, y),
                  typeOfBuilding=record("BuildingType", True, value__=standing),
                  waitingTypeOfBuilding=record("BuildingType", True, value__=waiting),
                  bools=Array(1, [i in flags for i in range(19)]), ints=ints(*timer))


def generic(name, *arguments):
    listed = ",".join(f"[{a}, {L if a.startswith('System') else 'Gridwright'}]" for a in arguments)
    return f"System.Collections.Generic.{name}`{len(arguments)}[{listed}]"


def dictionary(key, value, hash_size, entries):
    comparer = "GenericEqualityComparer" if key == "System.Int32" else "ObjectEqualityComparer"
    members = dict(Version=len(entries), Comparer=record(generic(comparer, key)), HashSize=hash_size)
    if entries:
        pair = generic("KeyValuePair", key, value)
        members["KeyValuePairs"] = Array(pair, [record(pair, True, key=k, value=v)
                                                for k, v in entries])
    return record(generic("Dictionary", key, value), **members)


def town(spare_slots):
    strings = generic("List", "System.String")

    def names(spare, *items):
        slots = Array("string", list(items) + [None] * (spare if spare_slots else 0))
        return record(strings, _items=slots, _size=len(items), _version=len(items))

    v2 = "Vector2Serialized"
    return {
        "gameAccPtsData.dat": record("CustomClassDataSaveIntArray", gameBankDataArray=ints(
            700, -20, 12, 2147483647, 30, 2, 1, 40, 5, 60)),
        "rankData.dat": record("RanksEnumSerializable",
                               currentRank=record("Ranks", True, value__=2)),
        "initBoolData.dat": record("GameInitBoolsCustomType", isFirstStart=False),
        "dictBlockData.dat": dictionary(v2, "BlockToSave", 3, [
            (cell(-3, 5), block(-3, 5, 1, 0, {0, 3, 11, 12}, (0, 0, 0))),
            (cell(2, -1), block(2, -1, 0, 7, {4, 17, 18}, (25, -4, 2)))]),
        "dictHealthData.dat": dictionary(v2, "System.Int32[]", 3, [(cell(-3, 5), ints(40, 3))]),
        "dictSequenceData.dat": dictionary("System.Int32", strings, 7, [
            (2, names(2, "PowerStation_-3,5", "SubStation_-3,4")),
            (0, names(1, "WareHouse_-4,2")),
            (1, names(300, "SubStation_-3,4", "PowerLine_0,0")),
            (5, names(0))]),
        "dictWareHouseData.dat": dictionary(v2, "System.Int32[]", 3, [
            (cell(-4, 2), ints(500, 120, 0)), (cell(-3, 5), ints(200, 50, 2))]),
        "dictBlockDataForTrees.dat": dictionary(v2, "System.Boolean", 3, [
            (cell(0, 2), False), (cell(7, 7), True)]),
        "dictDataForConsumers.dat": dictionary(v2, "System.Int32", 3, [(cell(1, 0), 28)]),
        "empty.dat": dictionary(v2, "System.Int32", 0, []),
    }


class Reader:
    """Strict: it also holds each value to its declared type, and libraries to coming first."""

    def __init__(self, data):
        self.stream, self.objects, self.layouts, self.libraries = io.BytesIO(data), {}, {}, set()
        self.declared = []

    def take(self, code):
        return struct.unpack("<" + code, self.stream.read(struct.calcsize(code)))[0]

    def text(self):
        length = 0
        for shift in itertools.count(0, 7):
            part = self.take("B")
            length |= (part & 127) << shift
            if part < 128:
                return self.take(f"{length}s").decode()

    def library(self):
        assert self.take("i") in self.libraries

    def details(self, kind):
        detail = self.take("B") if kind in (0, 7) else self.text() if kind in (3, 4) else None
        if kind == 4:
            self.library()
        return kind, detail

    def value(self, kind, detail):
        if kind == 0:
            return self.take(FORMATS[detail])
        value = self.record()
        self.declared.append((kind, detail, value))
        return value

    def record(self):
        kind = self.take("B")
        if kind == 11:
            return None
        identity = self.take("i")
        if kind == 12:
            self.libraries.add(identity)
            self.text()
            return self.record()
        if kind == 9:
            assert identity > 0
            return Reference(identity)
        if kind in (4, 5):
            name = self.text()
            members = [self.text() for _ in range(self.take("i"))]
            types = [self.details(k) for k in [self.take("B") for _ in members]]
            assert (kind == 4) == name.startswith("System.")
            if kind == 5:
                self.library()
            self.layouts[identity] = name, members, types
        if kind in (1, 4, 5):
            name, members, types = self.layouts[self.take("i") if kind == 1 else identity]
            made = Record(name, [(m, self.value(*t)) for m, t in zip(members, types)], identity < 0)
        elif kind == 6:
            made = self.text()
        elif kind == 7:
            assert (self.take("B"), self.take("i")) == (0, 1)
            length, item = self.take("i"), self.details(self.take("B"))
            made = Array(item[1], [self.value(*item) for _ in range(length)])
        elif kind == 15:
            length, code = self.take("i"), self.take("B")
            made = Array(code, [self.value(0, code) for _ in range(length)])
        else:
            assert kind == 17, kind
            made = Array("string", [self.value(1, None) for _ in range(self.take("i"))])
        assert identity != 0 and identity not in self.objects and identity not in self.libraries
        self.objects[identity] = made
        return made

    def resolve(self, value):
        if isinstance(value, Reference):
            return self.resolve(self.objects[value.id])
        if isinstance(value, Record):
            return value._replace(members=[(m, self.resolve(v)) for m, v in value.members])
        if isinstance(value, Array):
            return value._replace(items=[self.resolve(v) for v in value.items])
        return value

    def graph(self):
        kind, root, _, major, minor = (self.take(code) for code in "Biiii")
        assert (kind, major, minor) == (0, 1, 0)
        while self.record() is not None:
            pass
        assert self.stream.read() == b""
        for kind, detail, value in self.declared:
            assert type_of(self.resolve(value)) == (kind, detail), (kind, detail, value)
        return self.resolve(Reference(root))


def type_of(value):
    """The format's binary type and its detail."""
    if type(value) in PRIMITIVES:
        return 0, PRIMITIVES[type(value)][0]
    if isinstance(value, str):
        return 1, None
    if isinstance(value, Record):
        return (3 if value.name.startswith("System.") else 4), value.name
    if value.item_type == "string":
        return 6, None
    return (7, value.item_type) if value.item_type in FORMATS else (3, value.item_type + "[]")


class Writer:
    def __init__(self, style):
        self.style, self.out, self.ids = style, bytearray(), itertools.count(40)
        self.layouts, self.waiting, self.strings, self.library = {}, [], {}, None

    def put(self, codes, *values):
        self.out += struct.pack("<" + codes, *values)

    def text(self, text):
        length = len(text)
        while length > 127:
            self.put("B", length & 127 | 128)
            length >>= 7
        self.put(f"B{len(text)}s", length, text.encode())

    def details(self, kind, detail):
        if kind in (0, 7):
            self.put("B", detail)
        if kind in (3, 4):
            self.text(detail)
        if kind == 4:
            self.put("i", self.library)

    def value(self, value, boxed=False):
        if type(value) in PRIMITIVES:
            code, form = PRIMITIVES[type(value)]
            if boxed:
                self.put("BB", 8, code)
            self.put(form, value)
        elif isinstance(value, str):
            if value in self.strings:
                self.put("Bi", 9, self.strings[value])
            else:
                self.put("Bi", 6, self.strings.setdefault(value, next(self.ids)))
                self.text(value)
        elif isinstance(value, Record) and value.is_value:
            self.record(value, -next(self.ids))
        elif isinstance(value, Record) and self.style == "nested":
            self.record(value, next(self.ids))
        else:
            self.waiting.append((value, next(self.ids)))
            self.put("Bi", 9, self.waiting[-1][1])

    def record(self, value, identity):
        types = [type_of(v) for _, v in value.members]
        is_system, is_typed = value.name.startswith("System."), "untyped" not in self.style
        if self.library is None and (not is_system or any(kind == 4 for kind, _ in types)):
            self.library = next(self.ids)
            self.put("Bi", 12, self.library)
            self.text("Another Library, Version=0.0.0.0")
        if value.name in self.layouts and self.style != "nested":
            self.put("Bii", 1, identity, self.layouts[value.name])
        else:
            self.layouts[value.name] = identity
            self.put("Bi", 2 + (not is_system) + 2 * is_typed, identity)
            self.text(value.name)
            self.put("i", len(types))
            for name, _ in value.members:
                self.text(name)
            if is_typed:
                self.put(f"{len(types)}B", *(kind for kind, _ in types))
                for kind, detail in types:
                    self.details(kind, detail)
            if not is_system:
                self.put("i", self.library)
        for _, member in value.members:
            self.value(member, self.style == "untyped-boxed")

    def array(self, value, identity):
        if value.item_type == "string":
            self.put("Bii", 17, identity, len(value.items))
        elif value.item_type in FORMATS and self.style != "nested":
            self.put("BiiB", 15, identity, len(value.items), value.item_type)
        else:
            kind = 0 if value.item_type in FORMATS else 3
            self.put("BiBiiB", 7, identity, 0, 1, len(value.items), kind)
            self.details(kind, value.item_type)
        for item in value.items:
            if item is not None:
                self.value(item)
        nulls = sum(item is None for item in value.items)
        if nulls:
            self.put(*(("B", 10) if nulls == 1 else ("BB", 13, nulls) if nulls < 256
                       else ("Bi", 14, nulls)))

    def graph(self, root):
        self.put("Biiii", 0, 7, -1, 1, 0)
        self.record(root, 7)
        while self.waiting:
            value, identity = self.waiting.pop(0)
            (self.record if isinstance(value, Record) else self.array)(value, identity)
        return bytes(self.out) + b"\x0b" + b"the tail of a longer file\x0b"


def main(command, directory, style=None):
    for name, root in town(spare_slots=command == "write").items():
        path = Path(directory) / name
        if command == "write":
            assert style in STYLES
            path.write_bytes(Writer(style).graph(root))
        else:
            found = Reader(path.read_bytes()).graph()
            assert repr(found) == repr(root), f"{name} holds\n{found}\nin place of\n{root}"


if __name__ == "__main__":
    main(*sys.argv[1:])
