#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The JSON Schemas of docs/ describe the corpus: every expected JSON output of category_check
validates against the output's schema, every good category file, every functor file, every
natural transformation file, every adjunction file and the composite --compose writes against the input's, and each file of a table of faults the program refuses is refused by the input's
schema too. Exit status 77 (skipped) where Python's jsonschema is missing, except under CI=true.
Usage: schemas_test.py SOURCE_DIR"""
import json
import os
import pathlib
import re
import sys

source = pathlib.Path(sys.argv[1])
corpus = source / "tests" / "category_check"
try:
    import jsonschema
except ImportError:
    if os.environ.get("CI") == "true":
        print("FAIL: Python's jsonschema not found (Debian: python3-jsonschema)")
        sys.exit(1)
    print("SKIPPED: Python's jsonschema not found (Debian: python3-jsonschema)")
    sys.exit(77)

failures = 0


def fail(message):
    global failures
    print(f"FAIL: {message}")
    failures += 1


def validator(name, form=None):
    """The schema of docs/NAME, or the form of it that $defs/FORM describes, so that a failure
    is told against the form the document has rather than against all of them at once."""
    schema = json.loads((source / "docs" / name).read_text(encoding="utf-8"))
    jsonschema.Draft202012Validator.check_schema(schema)
    if form is not None:
        schema = {"$schema": schema["$schema"], "$ref": f"#/$defs/{form}", "$defs": schema["$defs"]}
    return jsonschema.Draft202012Validator(schema)


def first_error(checker, document):
    error = jsonschema.exceptions.best_match(checker.iter_errors(document))
    return None if error is None else f"{error.message} at {list(error.absolute_path)}"


output = validator("category-check-output.schema.json")
output_forms = {form: validator("category-check-output.schema.json", form)
                for form in ("category_report", "functor_report", "natural_report",
                             "adjunction_report", "right_adjoint_report")}
category_file = validator("category-file.schema.json")

# The expected outputs hold the figures that change from run to run as letters (steady, in
# check_helpers.sh); a number stands in for each.
run_to_run = re.compile(
    r'"(generators|triples_walked|read_seconds|check_seconds|search_seconds|completion_seconds'
    r'|enumeration_seconds)": [GTRCSPE]\b')
outputs = sorted(corpus.glob("json/*.expected")) + sorted(corpus.glob("closed/json/*.expected")) \
    + sorted(corpus.glob("functor/json/*.expected")) + sorted(corpus.glob("natural/json/*.expected"))
outputs += sorted(corpus.glob("adjunction/json/*.expected")) + sorted(corpus.glob("adjoint/json/*.expected"))
outputs += sorted(corpus.glob("limits/json/*.expected")) \
    + sorted(corpus.glob("limits/examples/json/*.expected")) \
    + sorted(corpus.glob("limits/diagrams/json/*.expected"))
for path in outputs:
    text = run_to_run.sub(lambda m: f'"{m.group(1)}": 0', path.read_text(encoding="utf-8"))
    try:
        document = json.loads(text)
    except json.JSONDecodeError as error:
        fail(f"{path.relative_to(source)} is no JSON: {error}")
        continue
    error = first_error(output, document)
    if error:
        form = "adjunction_report" if "triangles" in document else \
            "right_adjoint_report" if "right_adjoint" in document else \
            "natural_report" if "first" in document else \
            "functor_report" if "source" in document else "category_report"
        error = first_error(output_forms[form], document) or error
        fail(f"{path.relative_to(source)} does not fit the output's schema: {error}")

inputs = sorted(corpus.glob("good/*.json")) + sorted(corpus.glob("closed/*.json")) \
    + sorted(corpus.glob("functor/*.json")) + sorted(corpus.glob("functor/categories/*.json")) \
    + sorted(corpus.glob("natural/*.json")) + sorted(corpus.glob("natural/categories/*.json")) \
    + sorted((source / "examples" / "natural_transformations").glob("*.json")) \
    + sorted((source / "examples" / "adjunctions").glob("*.json")) \
    + [corpus / "natural" / "compose.expected"]
for folder in ("adjunction", "adjoint"):
    inputs += sorted(corpus.glob(f"{folder}/*.json")) + sorted(corpus.glob(f"{folder}/categories/*.json"))
inputs += sorted(corpus.glob("limits/*.json")) + sorted((source / "examples" / "limits").glob("*.json")) \
    + sorted(corpus.glob("limits/diagrams/*.json"))
for path in inputs:
    error = first_error(category_file, json.loads(path.read_text(encoding="utf-8")))
    if error:
        fail(f"{path.relative_to(source)} does not fit the input's schema: {error}")

# The example category files and presentations, as a reader copies them.
examples = sorted((source / "examples" / "presentations").glob("*.json")) \
    + sorted((source / "examples" / "category_files").glob("*.json"))
for path in examples:
    error = first_error(category_file, json.loads(path.read_text(encoding="utf-8")))
    if error:
        fail(f"{path.relative_to(source)} does not fit the input's schema: {error}")

# Faults that the program refuses (bad/, bad_files.tsv) and the input's schema must refuse too.
refused = {
    "an empty row": {"multiplication": [[]]},
    "an empty row after a full one": {"multiplication": [[0], []]},
    "no rows": {"multiplication": []},
    "an empty name": {"objects": [""], "morphisms": [], "identities": {}},
    "a short composite": {"objects": ["A"], "morphisms": [{"name": "1", "source": 0, "target": 0}],
                          "identities": {"A": "1"}, "composites": [["1", "1"]]},
    "a negative index": {"multiplication": [[-1]]},
    "an unknown member": {"multiplication": [[0]], "functor": 1},
    "a transformation without components": {"first": "f.json", "second": "g.json"},
    "a component that is no reference": {"first": "f.json", "second": "g.json",
                                         "components": {"X": [0]}},
    "an adjunction without its counit": {"source": "c.json", "target": "d.json", "objects": {},
                                         "morphisms": {}, "right": {"objects": {}, "morphisms": {}},
                                         "unit": {}},
    "a right adjoint with another member": {"source": "c.json", "target": "d.json",
                                            "objects": {}, "morphisms": {},
                                            "right": {"objects": {}, "arrows": {}},
                                            "unit": {}, "counit": {}},
}
for what, document in refused.items():
    if category_file.is_valid(document):
        fail(f"the input's schema takes {what}: {json.dumps(document)}")

if failures:
    print(f"{failures} failed")
    sys.exit(1)
print(f"{len(outputs)} outputs fit the output's schema, {len(inputs) + len(examples)} files the "
      f"input's, and "
      f"{len(refused)} faults are refused")
