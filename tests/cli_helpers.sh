# What the command-line test scripts share, sourced as: source cli_helpers.sh PROGRAM
# The program, a scratch folder removed on exit, the tally of checks, the two languages the
# environment can give, and the verdict on one run.
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0
# The language a run is told in, as the environment gives it: Russian unless a check asks for
# English. No locale need be compiled: the program reads the names itself.
russian=(LC_ALL=ru_RU.UTF-8)
english=(LC_ALL=en_US.UTF-8)
# What follows every usage error on standard error.
usage=$'\nСправка: prokhodchik --help'

fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

ok() {
  echo "ok   $1"
  passed=$((passed + 1))
}

# verdict NAME STATUS STDOUT STDERR GOT_STATUS GOT_STDOUT GOT_STDERR: ok when the run's status
# and both its outputs are what was wanted, else each shown beside what was wanted.
verdict() {
  local name=$1 status=$2 out=$3 err=$4 got_status=$5 got_out=$6 got_err=$7
  if [[ $got_status != "$status" || $got_out != "$out" || $got_err != "$err" ]]; then
    fail "$name: status $got_status (want $status)"
    echo "--- stdout:"; echo "$got_out"; echo "--- want:"; echo "$out"
    echo "--- stderr:"; echo "$got_err"; echo "--- want:"; echo "$err"
  else
    ok "$name"
  fi
}

# The tally, last: the script fails when any check did.
finish() {
  echo "$passed checks passed, $failures failed"
  ((failures == 0))
}
