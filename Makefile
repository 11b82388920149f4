# The two commands of the README: `make run` and `make test`; `make paquet` builds the Debian package.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

.PHONY: setup build run test bench paquet fuzz fuzz-build web web-serve clean

setup:
	@build-tools/setup.sh

build: setup
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# Without a display the game says so in one line and exits with 3: nothing more to add.
run: build
	@./build/default/oribelle $(ARGS); code=$$?; [ $$code -eq 0 ] || [ $$code -eq 3 ] || exit $$code

# The web packages come in the same apt run as the others (one update, one install), and the web libraries
# start building at once in the background (build-tools/web/en-fond.sh), tied to this make.
test:
	@build-tools/setup.sh build-tools/debian-packages.txt build-tools/paquets-web.txt
	@build-tools/web/en-fond.sh $$PPID
	cmake --preset default
	cmake --build --preset default -j $(JOBS)
	ctest --preset default -j $(JOBS)
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)
	$(MAKE) fuzz-build
	fuzz/lancer.sh $(FUZZ_TEST_SECONDES)
	$(MAKE) test-web

# The libFuzzer targets, built by clang in build/fuzz: `make fuzz` runs each for ten minutes, `make test` a few
# seconds each over its seed corpus.
FUZZ_SECONDES ?= 600
FUZZ_TEST_SECONDES ?= 5
fuzz-build: setup
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

fuzz: fuzz-build
	fuzz/lancer.sh $(FUZZ_SECONDES)

# The benchmark binary is built beside its sources, in build/default/bench.
bench: build
	./build/default/bench/oribelle_bench $(ARGS)

# A Debian package of the installed tree, in build/default: apt-get install ./build/default/oribelle_*.deb
paquet: build
	cpack --config build/default/CPackConfig.cmake

# The game for the browser in build/web: the web packages, the libraries built for the browser (cached, see
# build-tools/web/bibliotheques.sh), the host build's resources, then the page. `make web-serve` serves it on the
# loopback address (WEB_PORT, else a free port) and prints the address.
WEB_RESSOURCES = oribelle_polices oribelle_reglages oribelle_graphismes oribelle_sons oribelle_donnees oribelle_icones
web: setup
	@build-tools/setup.sh build-tools/paquets-web.txt
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target $(WEB_RESSOURCES)
	. build-tools/web/env.sh && sortie=$$(build-tools/web/bibliotheques.sh) && \
	  prefixe=$$(printf '%s\n' "$$sortie" | tail -n 1) && \
	  cmake --preset web -DORIBELLE_WEB_PREFIX="$$prefixe" && cmake --build --preset web -j $(JOBS)

web-serve: web
	python3 build-tools/web/servir.py build/web

clean:
	rm -rf build

# The built page played in headless Chromium (tests/web). npm ci runs again only when the lock file changed.
.PHONY: test-web
test-web: web
	@cd tests/web && if ! cmp -s package-lock.json node_modules/.oribelle-lock; then \
	  npm ci --no-audit --no-fund && cp package-lock.json node_modules/.oribelle-lock; fi
	node tests/web/navigateur.test.mjs
	node tests/web/chargement.test.mjs
	node tests/web/sauvegardes.test.mjs
	node tests/web/toucher.test.mjs
	node tests/web/fluidite.test.mjs
