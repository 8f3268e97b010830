#!/usr/bin/env python3
"""Writes the stand-in host's norm-base tables of norm specialties as SQL files
(normbase-*.sql, see HostTables.h for the directives) and item-model rows files
(normbase-items.rows).

  normbase_sample.py                 the sample data of outside/host/sample (fixed seed)
  normbase_sample.py --size OUT ITEMS RESOURCES DETAILS PRICEFILES
                                     one specialty of that size in OUT (for benchmarks)
  normbase_sample.py --host OUT ITEMS
                                     the whole sample host in OUT (for benchmarks): a copy
                                     of outside/host/sample with every norm specialty's
                                     norm base written at ITEMS norm items, 3/8 as many
                                     resources and 10 consumption details an item

Per specialty: its own tables (library information, trade, sections, resource catalog,
resources with their kind, price and rates, norm items, consumption details, composite
items, work scopes, annotations, price files), the mixture model, the standard-conversion
model, a second resource hand-over, one model per price file and, in one file
(normbase-items.rows, see HostItemRows.h), the model of every norm item by the rows of the
specialty's tables it is made of. Resources are of kind ResType 1 labour, 2 material, 3 machine, 4 primary material,
5 equipment; the fee-code resources RGFBC, CLFBC, JXFBC and GLFY are among them.
"""
import os
import random
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "sample")

# (library, specialty, price-file ids, JXFBC names two resources, the specialty's name in
# its own tables when it differs from the host's)
SPECIALTIES = [
    ("北京市建设工程预算定额(2012)", "房屋建筑与装饰工程", [3, 7, 12], True, None),
    ("北京市建设工程预算定额(2012)", "通用安装工程", [2], False, None),
    ("重庆市建设工程计价定额(2018)", "市政工程", [], False, None),
    ("广东省建设工程综合定额(2018)", "广东建筑与装饰工程", [5, 9], False, "建筑与装饰工程"),
    ("江苏省建筑与装饰工程计价定额(2014)", "建筑与装饰工程", [4], True, None),
    ("北京天津城际轨道交通工程定额", "轨道工程", [], False, None),
    ("示范工程通用定额", "通用工程", [21, 30], False, None),
    ("重庆市建设工程计价定额(2018)", "房屋修缮工程", [], False, None),
]
# The second line of a generated host's marker file: the form of its item models (a set
# made by an earlier generator, with a file per item, is made again by bench/whole_job.sh).
HOST_FORMAT = "item models: rows files"
# Price files whose data the sample keeps in a data object of their own.
OWN_PRICE_DATA = (12,)

LABOUR = ["综合工日", "技工", "普工", "高级技工"]
MATERIAL = ["水泥 42.5", "中砂", "碎石 5-40", "水", "标准砖", "木模板", "钢模板", "铁钉", "电焊条", "镀锌铁丝",
            "石灰膏", "防水卷材", "沥青", "油漆", "电", "柴油", "汽油", "砂浆 M5", "混凝土 C20", "混凝土 C30"]
MACHINE = ["履带式挖掘机 1m3", "自卸汽车 8t", "混凝土搅拌机 500L", "灰浆搅拌机 200L", "塔式起重机 6t",
           "电动夯实机", "交流弧焊机 32kVA", "木工圆锯机"]
PRIMARY = ["钢筋 HPB300", "钢筋 HRB400", "型钢", "钢管", "铸铁管"]
EQUIPMENT = ["离心水泵", "配电箱", "风机", "变压器"]
UNITS = {1: "工日", 2: "t", 3: "台班", 4: "t", 5: "台"}
FEES = [("RGFBC", "人工费调整", 1), ("CLFBC", "材料费调整", 2), ("JXFBC", "机械费调整", 3), ("GLFY", "管理费", 2)]
# Chapters of a specialty, by a word of its name.
SECTIONS = {
    "建筑": ["土石方工程", "砌筑工程", "混凝土及钢筋混凝土工程", "屋面及防水工程", "楼地面装饰工程", "墙柱面装饰工程"],
    "安装": ["机械设备安装工程", "电气设备安装工程", "给排水、采暖、燃气工程", "通风空调工程", "消防工程"],
    "市政": ["土石方工程", "道路工程", "桥涵工程", "管网工程", "隧道工程"],
    "轨道": ["路基工程", "轨道工程", "通信信号工程", "供电工程"],
    "": ["土石方工程", "砌筑工程", "混凝土工程", "安装工程", "拆除工程"],
}
WORKS = ["挖土", "运土", "回填", "砌筑", "浇捣", "养护", "安装", "调试", "铺设", "清理"]


def q(s):
    return "'" + str(s).replace("'", "''") + "'"


def num(x):
    return repr(round(x, 6)) if isinstance(x, float) else str(x)


def key_ranges(keys):
    """Sorted keys as identifiers and ranges FIRST-LAST."""
    out, keys = [], sorted(keys)
    k = 0
    while k < len(keys):
        j = k
        while j + 1 < len(keys) and keys[j + 1] == keys[j] + 1:
            j += 1
        out.append(str(keys[k]) if j == k else "%d-%d" % (keys[k], keys[j]))
        k = j + 1
    return out


def insert(table, rows, chunk=500):
    out = []
    for i in range(0, len(rows), chunk):
        vals = ",\n  ".join("(" + ", ".join(v if isinstance(v, str) and v.startswith("'") or v == "NULL"
                                            else num(v) for v in r) + ")" for r in rows[i:i + chunk])
        out.append("INSERT INTO %s VALUES\n  %s;" % (table, vals))
    return "\n".join(out)


RESOURCE_DDL = ("CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), "
                "Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, "
                "BudgetRate REAL, SupplyRate REAL);")
NORMITEM_DDL = ("CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), "
                "Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);")
LMM_DDL = ("CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, "
           "CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);")
MIX_DDL = ("CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, "
           "ResID INTEGER, Usage REAL);")
COMPOSITE_DDL = ("CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, "
                 "NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);")


def q_row(row, quoted):
    return tuple(q(v) if i in quoted and v is not None else ("NULL" if v is None else v) for i, v in enumerate(row))


class Specialty:
    def __init__(self, seed, lib, trade, price_files, dup_jxfbc, items, resources, details):
        self.r = random.Random(seed)
        self.lib, self.trade, self.price_files, self.dup = lib, trade, price_files, dup_jxfbc
        self.make_resources(resources)
        self.make_items(items, details)

    def make_resources(self, n):
        r = self.r
        pools = [(1, LABOUR), (2, MATERIAL), (3, MACHINE), (4, PRIMARY), (5, EQUIPMENT)]
        weights = [1, 6, 2, 1, 1]
        self.res = []  # (ResID, ResCatalogID, Code, Name, Spec, Unit, ResType, Price, BudgetRate, SupplyRate)
        rid = 0
        fees = FEES + ([("JXFBC", "机械费调整(二)", 3)] if self.dup else [])
        for code, name, kind in fees:
            rid += 1
            self.res.append((rid, kind, code, name, None, "元", kind, 1.0, 0.0, 0.0))
        self.fee_ids = {}
        for row in self.res:
            self.fee_ids.setdefault(row[2], []).append(row[0])
        while len(self.res) < n:
            rid += 1
            # At least two resources of every kind first, then by weight.
            start = len(self.res) - len(fees)
            kind, pool = pools[start // 2] if start < 10 else r.choices(pools, weights)[0]
            base = pool[r.randrange(len(pool))]
            name = base if rid <= 40 else "%s-%d" % (base, rid)
            price = {1: r.uniform(80, 180), 2: r.uniform(0.5, 600), 3: r.uniform(150, 1500), 4: r.uniform(3000, 5000),
                     5: r.uniform(500, 20000)}[kind]
            self.res.append((rid, kind, "%d%04d" % (kind, rid), name, None, UNITS[kind], kind, round(price, 2),
                             round(r.uniform(0, 0.05), 4), round(r.uniform(0, 0.03), 4)))
        self.by_id = {row[0]: row for row in self.res}
        materials = [row[0] for row in self.res if row[6] == 2 and row[2] not in self.fee_ids]
        # Mixtures: a few materials made of other resources, fee codes among them.
        self.mix = []
        masters = materials[: max(2, len(materials) // 8)]
        mid = 0
        for m in masters:
            parts = r.sample([x for x in self.by_id if x != m], min(3, len(self.by_id) - 1))
            if r.random() < 0.6:
                parts[0] = self.fee_ids[FEES[r.randrange(3)][0]][0]
            for p in dict.fromkeys(parts):
                mid += 1
                self.mix.append((mid, m, p, round(r.uniform(0.01, 2), 4)))
        self.mix_of = {}
        for row in self.mix:
            self.mix_of.setdefault(row[1], []).append(row)

    def make_items(self, n, details):
        r = self.r
        names = next(v for k, v in SECTIONS.items() if k in self.trade)
        nsec = max(1, min(len(names), n // 4 + 1))
        self.sections = [(1, 0, 1, "01", self.trade, 1)]
        for s in range(nsec):
            self.sections.append((s + 2, 1, 1, "01-%02d" % (s + 1), names[s],
                                  s + 1))
        self.items, self.lmm, self.composite = [], [], []
        lid = 0
        plain = list(self.by_id)
        per_item = max(1, details // max(1, n))
        labour = [x for x in plain if self.by_id[x][6] == 1 and self.by_id[x][2] not in self.fee_ids]
        position = {x: k for k, x in enumerate(plain)}
        for i in range(1, n + 1):
            sec = self.sections[1 + (i - 1) * nsec // n]
            work = WORKS[r.randrange(len(WORKS))]
            self.items.append((i, sec[0], "%s-%d" % (sec[3], i), "%s %s" % (sec[4], work), "m3", "10m3",
                               round(r.uniform(100, 9000), 2)))
            # Every item takes labour, then resources of any kind.
            picked = [r.choice(labour)] if labour else []
            others = plain[:position[picked[0]]] + plain[position[picked[0]] + 1:] if picked else plain
            picked += r.sample(others, min(len(others), max(0, per_item - 1 + r.randrange(-1, 2))))
            for res in picked:
                lid += 1
                kind = self.by_id[res][6]
                self.lmm.append((lid, i, res, kind, round(r.uniform(0.001, 20), 4), 1))
        # Composite items: every seventh item gathers the two items after it.
        cid = 0
        for i in range(1, n - 1, 7):
            for sub in (i + 1, i + 2):
                cid += 1
                self.composite.append((cid, sub, i, round(r.uniform(0.1, 3), 3)))
        self.lmm_of, self.subs_of = {}, {}
        for row in self.lmm:
            self.lmm_of.setdefault(row[1], []).append(row)
        for row in self.composite:
            self.subs_of.setdefault(row[2], []).append(row)

    # ---- files

    def base_sql(self):
        out = ["-- Norm base tables of the specialty %s of %s." % (self.trade, self.lib)]
        for d in ["table DBInfoTable NormDBInfo", "table TradeTable Trade", "table SectionTable Section",
                  "table ResCatalogTable ResCatalog", "table WorkScopeTable WorkScope",
                  "table AnnotationTable Annotation", "table PriceFileTable PriceFile",
                  "table Item.NormItemTable NormItem", "table Item.LMMDetailTable LMMDetail"]:
            out.append("-- host: " + d)
        for code, _, _ in FEES:
            out.append("-- host: view Resource.ResourcesByCode.%s Resource Code = '%s'" % (code, code))
        out += ["-- host: export Resource Resource", "-- host: export Item LMMDetail",
                "-- host: export ItemEx CompositeNormItemDetail"]
        region = self.lib[:2]
        out.append("CREATE TABLE NormDBInfo(DBInfoID INTEGER PRIMARY KEY, DBName VARCHAR(100), Version VARCHAR(20), "
                   "Region VARCHAR(20), Remark MEMO);")
        out.append(insert("NormDBInfo", [q_row((1, self.lib, "1.0", region, "%s %s" % (self.lib, self.trade)),
                                               {1, 2, 3, 4})]))
        out.append("CREATE TABLE Trade(TradeID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(50), "
                   "SortNo INTEGER);")
        out.append(insert("Trade", [q_row((1, "01", self.trade, 1), {1, 2})]))
        out.append("CREATE TABLE Section(SectionID INTEGER PRIMARY KEY, ParentID INTEGER, TradeID INTEGER, "
                   "Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);")
        out.append(insert("Section", [q_row(s, {3, 4}) for s in self.sections]))
        out.append("CREATE TABLE ResCatalog(ResCatalogID INTEGER PRIMARY KEY, ParentID INTEGER, Code VARCHAR(20), "
                   "Name VARCHAR(50), ResType SMALLINT);")
        out.append(insert("ResCatalog", [q_row((k, 0, "0%d" % k, n, k), {2, 3}) for k, n in
                                         enumerate(["人工", "材料", "机械", "主材", "设备"], 1)]))
        out.append(RESOURCE_DDL)
        out.append(insert("Resource", [q_row(x, {2, 3, 4, 5}) for x in self.res]))
        out.append(NORMITEM_DDL)
        out.append(insert("NormItem", [q_row(x, {2, 3, 4, 5}) for x in self.items]))
        out.append(LMM_DDL)
        out.append(insert("LMMDetail", self.lmm))
        out.append(COMPOSITE_DDL)
        if self.composite:
            out.append(insert("CompositeNormItemDetail", self.composite))
        out.append("CREATE TABLE WorkScope(WorkScopeID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);")
        out.append(insert("WorkScope", [q_row((s[0] - 1, s[0], "%s：%s、%s、清理场地" % (s[4], WORKS[s[0] % 10],
                                                                             WORKS[(s[0] + 3) % 10])), {2})
                                        for s in self.sections[1:]]))
        out.append("CREATE TABLE Annotation(AnnotationID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);")
        out.append(insert("Annotation", [q_row((1, 2, "本章定额不包括场外运输，发生时另行计算。"), {2})]))
        out.append("CREATE TABLE PriceFile(PriceFileID INTEGER PRIMARY KEY, Name VARCHAR(100), Period VARCHAR(20), "
                   "Kind SMALLINT);")
        if self.price_files:
            out.append(insert("PriceFile", [q_row((pid, "%s价格文件%d" % (self.lib[:2], pid), "2024-%02d" % (k + 1),
                                                   1 + k % 2), {1, 2}) for k, pid in enumerate(self.price_files)]))
        return "\n".join(out) + "\n"

    def item_rows(self, i):
        """The model of norm item i, as (table, row keys) in table order: its NormItem record
        (and its sub-items'), their details and the resources they use."""
        ids = [i] + [c[1] for c in self.subs_of.get(i, [])]
        lmm = [row for x in ids for row in self.lmm_of.get(x, [])]
        used = sorted({row[2] for row in lmm})
        mix = [row for m in used for row in self.mix_of.get(m, [])]
        used = sorted(set(used) | {row[2] for row in mix})
        out = [("NormItem", ids), ("Resource", used), ("LMMDetail", [row[0] for row in lmm]),
               ("MixResLMMDetail", [row[0] for row in mix])]
        if i in self.subs_of:
            out.append(("CompositeNormItemDetail", [row[0] for row in self.subs_of[i]]))
        return out

    def items_rows(self):
        """Every item model, by the rows of the specialty's own tables that make it up (see
        HostItemRows.h): the same tables and rows a file per item would give."""
        out = ["# The norm items' models of the specialty %s: rows of its own tables." % self.trade]
        for table, source in [("NormItem", "normbase-base.sql"), ("Resource", "normbase-base.sql"),
                              ("LMMDetail", "normbase-base.sql"), ("MixResLMMDetail", "normbase-mixres.sql"),
                              ("CompositeNormItemDetail", "normbase-base.sql")]:
            out.append("table %s %s" % (table, source))
        for it in self.items:
            words = ["item", str(it[0])]
            for table, keys in self.item_rows(it[0]):
                words.append(table)
                words += key_ranges(keys)
            out.append(" ".join(words))
        return "\n".join(out) + "\n"

    def mix_sql(self):
        masters = sorted(self.mix_of)
        return "\n".join(["-- The specialty's mixtures and what they are made of.",
                          "-- host: model Resource.MixResModel", RESOURCE_DDL,
                          insert("Resource", [q_row(self.by_id[m], {2, 3, 4, 5}) for m in masters]), MIX_DDL,
                          insert("MixResLMMDetail", self.mix)]) + "\n"

    def conv_sql(self):
        rows = [(k, self.items[k - 1][0], "H%d" % k, "%s 换算" % self.items[k - 1][3], 1 + k % 2,
                 "Usage * %s" % (1 + k / 10)) for k in range(1, min(5, len(self.items)) + 1)]
        return "\n".join(["-- host: model StandardConvModel",
                          "CREATE TABLE StandardConv(StandardConvID INTEGER PRIMARY KEY, NormItemID INTEGER, "
                          "Code VARCHAR(20), Description VARCHAR(200), ConvType SMALLINT, Expression VARCHAR(200));",
                          insert("StandardConv", [q_row(x, {2, 3, 5}) for x in rows]),
                          "CREATE TABLE StandardConvDetail(StandardConvDetailID INTEGER PRIMARY KEY, "
                          "StandardConvID INTEGER, ResID INTEGER, Usage REAL);",
                          insert("StandardConvDetail", [(k, k, self.res[-k][0], 1.0 + k / 4) for k in
                                                        range(1, min(5, len(self.items)) + 1)])]) + "\n"

    def more_resources_sql(self):
        """The norm-item export hands Resource over again: two known resources and one
        that only the norm items bring."""
        extra = (len(self.res) + 1, 2, "2%04d" % (len(self.res) + 1), "补充材料", "综合", "元", 2, 1.0, 0.01, 0.0)
        rows = [self.res[-1], self.res[-2], extra]
        return "\n".join(["-- The norm-item export hands over its resources too.", "-- host: export Item Resource",
                          RESOURCE_DDL, insert("Resource", [q_row(x, {2, 3, 4, 5}) for x in rows])]) + "\n"

    def price_sql(self, pid, k):
        """Price file pid's consumption details: the specialty's, usages scaled a little."""
        r = random.Random(pid)
        lmm = [(row[0], row[1], row[2], row[3], round(row[4] * (1 + 0.01 * (k + 1)), 4), row[5]) for row in self.lmm
               if r.random() < 0.9]
        mix = [(row[0], row[1], row[2], round(row[3] * (1 + 0.02 * (k + 1)), 4)) for row in self.mix]
        return "\n".join(["-- host: pricemodel %d" % pid, LMM_DDL, insert("LMMDetail", lmm), MIX_DDL,
                          insert("MixResLMMDetail", mix)]) + "\n"

    def price_data_sql(self):
        """A price file's own data object: its resources, without the material fee code."""
        rows = [x for x in self.res if x[2] != "CLFBC"]
        out = ["-- The price file's own resources: it knows no CLFBC."]
        for code, _, _ in FEES:
            out.append("-- host: view Resource.ResourcesByCode.%s Resource Code = '%s'" % (code, code))
        out += [RESOURCE_DDL, insert("Resource", [q_row(x, {2, 3, 4, 5}) for x in rows])]
        return "\n".join(out) + "\n"

    def write(self, folder, own_price_data=()):
        os.makedirs(folder, exist_ok=True)
        for f in os.listdir(folder):
            if f.startswith("normbase-") and (f.endswith(".sql") or f.endswith(".rows")):
                os.remove(os.path.join(folder, f))
        files = {"normbase-base.sql": self.base_sql(), "normbase-mixres.sql": self.mix_sql(),
                 "normbase-standardconv.sql": self.conv_sql(), "normbase-resource-item.sql": self.more_resources_sql(),
                 "normbase-items.rows": self.items_rows()}
        for k, pid in enumerate(self.price_files):
            if pid in own_price_data:
                sub = "pricefile.%d/" % pid
                files[sub + "normbase-price.sql"] = self.price_sql(pid, k)
                files[sub + "normbase-resources.sql"] = self.price_data_sql()
            else:
                files["normbase-price-%d.sql" % pid] = self.price_sql(pid, k)
        for name, text in files.items():
            path = os.path.join(folder, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)


def trade_folder(root, lib, trade):
    return os.path.join(root, "tables", "norm", lib, trade)


def manifest_trades(root):
    """(library, specialty) of every norm specialty in a data directory's manifest."""
    out, lib = [], None
    with open(os.path.join(root, "manifest.txt"), encoding="utf-8-sig") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            key, _, name = line.partition(" ")
            if key == "norm":
                lib = name
            elif key == "trade" and lib is not None:
                out.append((lib, name))
    return out


def host_specialties(root):
    """The parameters of every norm specialty of a data directory that has a norm base:
    the known ones from SPECIALTIES, others from their files (price files, own price data)."""
    known = {(s[0], s[1]): (n, s) for n, s in enumerate(SPECIALTIES)}
    out = []
    for lib, trade in manifest_trades(root):
        folder = trade_folder(root, lib, trade)
        if (lib, trade) in known:
            n, (_, _, prices, dup, title) = known[(lib, trade)]
            out.append((100 + n, lib, trade, prices, dup, title))
        elif os.path.exists(os.path.join(folder, "normbase-base.sql")):
            names = os.listdir(folder)
            prices = sorted({int(f[15:-4]) for f in names if f.startswith("normbase-price-") and f.endswith(".sql")} |
                            {int(f[10:]) for f in names if f.startswith("pricefile.") and f[10:].isdigit()})
            seed = 1000 + sum(ord(c) for c in lib + trade)
            out.append((seed, lib, trade, prices, False, None))
    return out


def write_host(out, items):
    """A copy of the sample host with every norm base at library size."""
    marker = os.path.join(out, ".normbase-sample-host")
    if os.path.exists(out) and os.listdir(out) and not os.path.exists(marker):
        print("%s is not empty and was not written by this generator" % out, file=sys.stderr)
        return 1
    shutil.rmtree(out, ignore_errors=True)
    shutil.copytree(SAMPLE, out, ignore=shutil.ignore_patterns("normbase-*.sql"))
    for seed, lib, trade, prices, dup, title in host_specialties(SAMPLE):
        folder = trade_folder(out, lib, trade)
        own = tuple(p for p in prices if os.path.isdir(os.path.join(folder, "pricefile.%d" % p)))
        Specialty(seed, lib, title or trade, prices, dup, items, items * 3 // 8, items * 10).write(folder, own)
    with open(marker, "w", encoding="utf-8") as f:
        f.write("%d\n%s\n" % (items, HOST_FORMAT))
    return 0


def main(argv):
    if len(argv) == 7 and argv[1] == "--size":
        out, items, res, details, prices = argv[2], int(argv[3]), int(argv[4]), int(argv[5]), int(argv[6])
        s = Specialty(1, "基准定额", "基准专业", [10 + 3 * k for k in range(prices)], False, items, res, details)
        s.write(out)
        return 0
    if len(argv) == 4 and argv[1] == "--host":
        return write_host(argv[2], int(argv[3]))
    if len(argv) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    for n, (lib, trade, prices, dup, title) in enumerate(SPECIALTIES):
        s = Specialty(100 + n, lib, title or trade, prices, dup, 10 + 2 * n, 30 + 3 * n, 40 + 8 * n)
        s.write(trade_folder(SAMPLE, lib, trade), own_price_data=OWN_PRICE_DATA)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
