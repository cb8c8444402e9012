"use strict";

// The field tool: the form turned into the arguments of ubrr, run by the
// command line's own code in the core, its output and messages shown as they
// are. Every value goes to the command line's parsers unchecked.
class FieldPart {
  constructor(core, decimalMark, onChange) {
    this.core = core;
    this.decimalMark = decimalMark;
    this.form = document.getElementById("field-form");
    this.output = document.getElementById("field-output");
    this.messages = document.getElementById("field-messages");
    this.exitCode = document.getElementById("field-exit");
    this.fillFamilies();
    this.form.addEventListener("submit", (event) => event.preventDefault());
    this.form.addEventListener("input", () => {
      this.run();
      onChange();
    });
    document.getElementById("field-copy").addEventListener("click", () => this.copy());
  }

  value(name) {
    return this.form.elements[name].value.trim();
  }

  checked(name) {
    return this.form.elements[name].checked;
  }

  // The names that --family takes, for the field's suggestions: the first
  // word of each line but the indented ones, which describe the line above.
  fillFamilies() {
    const list = runUbrr(this.core, ["--family", "list"], this.decimalMark);
    const options = list.output
      .split("\n")
      .filter((line) => line.trim() && !/^\s/.test(line))
      .map((line) => {
        const option = document.createElement("option");
        option.value = line.split(/\s+/)[0];
        return option;
      });
    document.getElementById("field-families").replaceChildren(...options);
  }

  // The arguments as a shell would pass them for what the form says.
  arguments() {
    const words = (name) => this.value(name).split(/\s+/).filter((word) => word);
    const option = (flag, name) => (this.value(name) ? [flag, this.value(name)] : []);
    const flag = (flag, name) => (this.checked(name) ? [flag] : []);
    const frame = this.value("frame");
    const frameOption = /^[0-9]+$/.test(frame) ? option("--bits", "frame") : option("--frame", "frame");
    const command = this.value("command");
    const format = this.value("format");
    const formatOption = format === "header" ? ["--header"] : format === "text" ? [] : ["--format", format];
    if (command === "decode") {
      return [
        "decode",
        ...words("clock"),
        ...words("register"),
        ...option("--family", "family"),
        ...flag("--double", "double"),
        ...frameOption,
        ...formatOption,
      ];
    }
    if (command === "crystals") {
      return [
        "crystals",
        ...words("rates"),
        ...option("--family", "family"),
        ...frameOption,
        ...option("--max-error", "max-error"),
        ...option("--min", "min"),
        ...option("--max", "max"),
        ...formatOption,
      ];
    }
    const peer = this.value("peer-kind");
    return [
      ...words("clock"),
      ...words("rates"),
      ...option("--family", "family"),
      ...flag("--sync", "sync"),
      ...frameOption,
      ...option("--tolerance", "tolerance"),
      ...flag("--wide", "wide"),
      ...(peer === "error" ? option("--peer-error", "peer-error") : []),
      ...(peer === "chip" ? option("--peer", "peer") : []),
      ...(peer !== "none" ? option("--peer-window", "peer-window") : []),
      ...formatOption,
      ...option("--prefix", "prefix"),
    ];
  }

  run() {
    const command = this.value("command");
    for (const part of this.form.querySelectorAll("[data-commands]")) {
      part.hidden = !part.dataset.commands.split(" ").includes(command);
    }
    const peer = this.value("peer-kind");
    for (const part of this.form.querySelectorAll("[data-peer]")) {
      part.hidden ||= !part.dataset.peer.split(" ").includes(peer);
    }
    const result = runUbrr(this.core, this.arguments(), this.decimalMark);
    this.output.textContent = result.output;
    this.messages.textContent = result.messages;
    this.exitCode.textContent = String(result.exitCode);
  }

  // The names and values of the inputs that differ from their defaults.
  changedValues() {
    const values = [];
    for (const input of this.form.elements) {
      if (input.type === "checkbox" && input.checked !== input.defaultChecked) {
        values.push([input.name, input.checked ? "1" : "0"]);
      } else if (input.tagName === "SELECT" && !input.options[input.selectedIndex].defaultSelected) {
        values.push([input.name, input.value]);
      } else if (input.type === "text" && input.value !== input.defaultValue) {
        values.push([input.name, input.value]);
      }
    }
    return values;
  }

  // The inputs of an address, every other one at its default.
  restore(values) {
    this.form.reset();
    for (const input of this.form.elements) {
      if (!input.name || !values.has(input.name)) {
        continue;
      }
      const value = values.get(input.name);
      if (input.type === "checkbox") {
        input.checked = value === "1";
      } else if (input.tagName !== "SELECT" || [...input.options].some((o) => o.value === value)) {
        input.value = value;
      }
    }
  }

  async copy() {
    const status = document.getElementById("field-copy-status");
    try {
      await navigator.clipboard.writeText(this.output.textContent);
      status.textContent = "Skopiowano.";
    } catch {
      // Without the clipboard the text is selected, for Ctrl+C.
      getSelection().selectAllChildren(this.output);
      status.textContent = "Zaznaczono: skopiuj klawiszami Ctrl+C.";
    }
  }
}
