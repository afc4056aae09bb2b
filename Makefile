# make play: install what is missing, build, generate the media and start the game.
# make test: the same set-up, then every test in the normal build, then the fuzz corpora, the soak runs and the
# screen tests in the sanitizer build.
BUILD ?= build
SAN   ?= build-san
JOBS  ?= $(shell nproc)

.PHONY: play test setup build san editor fuzz clean

setup:
	@bash scripts/setup.sh

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

play: build
	cd $(BUILD) && ./Rumorvale

editor: build
	cd $(BUILD) && ./Inkforge

$(SAN)/build.ninja: | setup
	cmake -S . -B $(SAN) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DRV_SANITIZE=ON

san: setup $(SAN)/build.ninja build
	cmake --build $(SAN) -j $(JOBS)
	@rm -rf $(SAN)/media && ln -s $(abspath $(BUILD))/media $(SAN)/media

test: build san
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(SAN) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SAN)
