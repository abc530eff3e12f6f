# Sourced by the online tests: starts slamvik-server ($server) on a free loopback port,
# seeded from $seed, its store and log in $work; sets $port and kills the server on exit.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$server" --port "$port" --db "$work/server.sqlite" --seed "$seed" > "$work/server.out" 2>&1 &
server_pid=$!
trap 'kill $server_pid 2>/dev/null' EXIT
for _ in $(seq 100); do grep -q '^game server: listening' "$work/server.out" && break; sleep 0.1; done
grep -q '^game server: listening' "$work/server.out" || { cat "$work/server.out"; exit 1; }
