# Set-up, build, run and test on Debian 12. `make run` starts the configurator
# on the sample data folder build/dist/ (it needs a desktop session);
# `make test` runs every test headless.

PACKAGES := qt6-base-dev libqt6sql6-sqlite cmake ninja-build g++ make \
            fonts-liberation2 fontconfig poppler-utils \
            qt6-translations-l10n
BUILD    := build
JOBS     ?= $(shell nproc)
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test build deps launcher sanitize bench clean

# The windows need a desktop session (X11 or Wayland).
DESKTOP_CHECK = @[ -n "$$DISPLAY$$WAYLAND_DISPLAY" ] || \
	{ echo "make $@ needs a desktop session: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2; exit 1; }

run: build
	$(DESKTOP_CHECK)
	./$(BUILD)/dist/Kova1/Kova1

launcher: build
	$(DESKTOP_CHECK)
	./$(BUILD)/dist/Plenavo

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Tests under AddressSanitizer and UBSan, in a build folder of their own.
# The leak checker's reading of the thread-local storage that libraries
# loaded at run time (the printing system's) take is off: with this glibc it
# can crash the checker itself after a test has passed.
sanitize: deps
	cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOVA_SANITIZE=ON
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ASAN_OPTIONS=intercept_tls_get_addr=0 QT_QPA_PLATFORM=offscreen \
	  ctest --output-on-failure -j $(JOBS)

# Timings of start-up and of the recalculation per keystroke.
bench: build
	./$(BUILD)/bench/kova_bench

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# Installs the Debian packages that are missing.
deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

clean:
	rm -rf $(BUILD) $(BUILD)-asan dist
