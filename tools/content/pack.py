#!/usr/bin/env python3
"""Packs a folder into a content version that any static HTTP server can serve, and prints the version.

Each sub-folder of SOURCE becomes one bundle of that name. Its files replace the built-in assets of the same file name,
whatever their folder, case and extension. A new player's first download takes only the bundles with "data" in their
name. An optional SOURCE/dependencies.json maps a bundle's name to the names of the bundles that it needs.

    SERVER/versions/PLATFORM_current.info    the version that players get
    SERVER/VERSION/PLATFORM/PLATFORM.zip     the manifest
    SERVER/VERSION/PLATFORM/NAME             a bundle
"""

import argparse
import hashlib
import io
import json
import re
import sys
import time
import zipfile
from pathlib import Path

PLATFORMS = ["Standalones", "IOS", "Android", "WP8", "WebGL"]
PLAIN_NAME = re.compile(r"[A-Za-z0-9_-]+(\.[A-Za-z0-9_-]+)*")


def archive(files):
    """Equal files give equal bytes, so players do not download an unchanged bundle again."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as bundle:
        for name, content in sorted(files.items()):
            bundle.writestr(zipfile.ZipInfo(name), content, zipfile.ZIP_DEFLATED)
    return buffer.getvalue()


def read_bundles(source):
    bundles = {}
    owners = {}
    for folder in sorted(path for path in source.iterdir() if path.is_dir() and not path.name.startswith(".")):
        if not PLAIN_NAME.fullmatch(folder.name):
            sys.exit(f"{folder}: a bundle's name may hold only letters, digits, '_', '-' and '.'")
        paths = sorted(path for path in folder.rglob("*") if path.is_file() and not path.name.startswith("."))
        for path in paths:
            owner = owners.setdefault(path.stem.lower(), path)
            if owner != path:
                sys.exit(f"{path}: the game could not tell this file from {owner}")
        bundles[folder.name] = archive({path.relative_to(folder).as_posix(): path.read_bytes() for path in paths})
    if not bundles:
        sys.exit(f"{source}: no sub-folder to pack")
    return bundles


def make_manifest(source, bundles):
    path = source / "dependencies.json"
    dependencies = json.loads(path.read_text()) if path.is_file() else {}
    unknown = set(dependencies).union(*dependencies.values()) - set(bundles)
    if unknown:
        sys.exit(f"{path}: no such bundle: {', '.join(sorted(unknown))}")
    entries = [
        {"name": name, "hash": hashlib.sha256(content).hexdigest()[:32], "dependencies": dependencies.get(name, [])}
        for name, content in bundles.items()
    ]
    return archive({"AssetBundleManifest.json": json.dumps({"bundles": entries}, indent=2)})


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source", type=Path, metavar="SOURCE")
    parser.add_argument("server", type=Path, metavar="SERVER")
    parser.add_argument("--platform", choices=PLATFORMS, default="Android")
    parser.add_argument("--version", default=time.strftime("content_%Y%m%dT%H%M%SZ", time.gmtime()),
                        help="a name ending in a time stamp (default: %(default)s)")
    options = parser.parse_args()
    if not PLAIN_NAME.fullmatch(options.version) or not re.search(r"(^|_)\d{8}T\d{6}Z$", options.version):
        parser.error("the version must be a plain name that ends like _20200131T235959Z")

    bundles = read_bundles(options.source)
    manifest = make_manifest(options.source, bundles)
    root = options.server / options.version / options.platform
    if root.exists():
        sys.exit(f"{root}: this version exists, and players who have it would not fetch it again")
    root.mkdir(parents=True)
    for name, content in {**bundles, f"{options.platform}.zip": manifest}.items():
        (root / name).write_bytes(content)

    # The pin comes last, so that a live server never names a version that it cannot serve yet.
    pin = options.server / "versions" / f"{options.platform}_current.info"
    pin.parent.mkdir(exist_ok=True)
    pin.write_text(options.version)
    print(options.version)


if __name__ == "__main__":
    main()
