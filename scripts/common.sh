# Shared by the scripts beside it. They work from the root of the repository.
set -euo pipefail
caller_folder=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bin=$PWD/build/release/bin

# The registration that the README walks through.
demo_registration=(--company 1 --from 2026-01-01 --to 2026-01-31 --pay 2026-01-31 --kind 0
                   --type BAN --entity 7 --branch 10 --layout 1 --sequence 1)

# install_packages PATTERN: installs the missing packages of the groups that match.
install_packages() {
    local package missing=() as_root=()
    for package in $(awk -v groups="^($1)\$" '$1 ~ groups { print $2 }' scripts/packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

build() {
    cmake --preset "$1" --log-level WARNING >/dev/null
    cmake --build --preset "$1"
}

# with_postgresql COMMAND...: runs it beside a throwaway server on loopback, which the PG* variables then name.
with_postgresql() {
    LC_ALL=C.UTF-8 pg_virtualenv -t -c '--locale=C.UTF-8' env TARQUIL_THROWAWAY_POSTGRESQL=1 "$@"
}

# create_sqlite FILE SCRIPT... and create_postgresql NAME SCRIPT...: the schema, followed by the scripts.
create_sqlite() {
    rm -f "$1.new"
    { echo 'BEGIN;'; cat db/schema.sql "${@:2}"; echo 'COMMIT;'; } | sqlite3 -bail "$1.new"
    mv "$1.new" "$1"
}

create_postgresql() {
    createdb "$1"
    cat db/schema.sql "${@:2}" | psql --quiet --no-psqlrc --set ON_ERROR_STOP=1 --single-transaction --file - "$1"
}
