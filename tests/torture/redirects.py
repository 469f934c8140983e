"""Redirects of every kind: none is followed; the status is the reply's, and it is told."""

from kit import enquire, side_by_side
from servers import Server, reply

STATUSES = {300: "Multiple Choices", 301: "Moved Permanently", 302: "Found", 303: "See Other",
            305: "Use Proxy", 307: "Temporary Redirect", 308: "Permanent Redirect"}

# Where a redirect leads; {other} is a server that must hear nothing, {self} the one that was asked.
PLACES = {
    "another server": "{other}/", "the same server": "{self}/again", "itself": "{self}/sys1",
    "a path": "/elsewhere", "a relative path": "elsewhere", "no scheme": "//127.0.0.1:{port}/",
    "another scheme": "https://127.0.0.1:{port}/", "a file": "file:///etc/passwd",
    "a file server": "ftp://127.0.0.1:{port}/", "a dictionary": "dict://127.0.0.1:{port}/x",
    "gopher": "gopher://127.0.0.1:{port}/_POST", "a script": "javascript:alert(1)",
    "with credentials": "http://root:toor@127.0.0.1:{port}/", "an empty place": "",
    "a bad address": "http://[::1", "a long address": "{other}/" + "x" * 60_000,
}


def examine_redirect(tally, status, place):
    with Server(lambda peer: peer.request()) as other:
        def answer(peer):
            location = PLACES[place].format(other=other.url(""), port=other.port,
                                            self=peer.server.url(""))
            while peer.request() is not None:
                peer.send(reply("there", f"{status} {STATUSES[status]}",
                                f"Location: {location}\r\n"))
        with Server(answer) as server:
            done = enquire(server.url())
            expected = f"An unexpected Status response of '{STATUSES[status]}' ({status})"
            message = done.json().get("ErrorMessage", "")
            faults = [] if done.status == 1 and expected in message else [str(done), message]
            if server.posts != 1 or len(server.requests) != 1 or other.connections:
                faults.append(f"{len(server.requests)} requests, {other.connections} elsewhere")
            if done.json().get("Response", {}).get("ResponseXML") != "there":
                faults.append("the reply's text was not kept")
    tally.faultless("not followed, told, its text kept", [f"{status} to {place}: {fault}"
                                                          for fault in faults])


def examine(tally, _bounded):
    cases = [(302, place) for place in PLACES] + [(status, "another server") for status in STATUSES]
    side_by_side(lambda case: examine_redirect(tally, *case), cases)
