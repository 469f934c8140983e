"""Canaries for every credential and every detail of an applicant, searched for in all that is said.

Secrets are in no message, log or standard error; an applicant's details in none but the request
document and the report.
"""

import base64
import json

from kit import Bureau, ENQUIRY, Folder, HOST, enquire, host, lender, run, side_by_side
from servers import Server, answering, reply

SECRETS = {"UserPassword": "CANARYpassword1", "SubscriberSecurityCode": "CANARY02",
           "ProxyPassword": "CANARYproxy3"}
DETAILS = {"TransactionReference": "Canary-01", "BureauFileId": "90210077",
           "EnquiryReference": "Canary-04", "CompanyName": "Canary05 Holdings",
           "DriverLicenceNumber": "CANARY06", "Employer": "Canary07 Works",
           "FirstName": "Canaryseven", "LastName": "Canaryeight", "MiddleNames": "Canarynine",
           "Occupation": "Canaryten", "UnitNumber": "CAN11", "StreetNumber": "CAN12",
           "PropertyName": "Canary13 House", "StreetName": "Canaryfourteen",
           "Suburb": "Canaryfifteen", "City": "Canarysixteen", "Postcode": "9973",
           "PrevUnitNumber": "CAN18", "PrevStreetNumber": "CAN19", "PrevStreetName": "Canarytwenty",
           "PrevSuburb": "Canary21", "PrevPostCode": "9967", "PhoneNumber": "0255509988",
           "DateOfBirth": "1961-07-23", "EnquiryAmount": 98765}
SEEN_AS = {"DateOfBirth": ["1961-07-23", "23-Jul-61", "23/07/1961"], "EnquiryAmount": ["98765"]}

# What the bureau does with the enquiry: none of it is a report.
REFUSALS = {
    "status 401": reply("no", "401 Who", 'WWW-Authenticate: Basic realm="r"\r\n'),
    "a digest challenge": reply("no", "401 Who", 'WWW-Authenticate: Digest realm="r", nonce="n"\r\n'),
    "status 500": reply("<html/>", "500 Broken"),
    "a redirect": reply("", "302 Found", "Location: https://127.0.0.1:1/\r\n"),
    "no XML": reply("This is no XML"),
    "a web page": reply("<html/>"),
    "a refusal": reply("<m><BCAservice-data><BCAerror type='service'><BCAerror-code>1"
                       "</BCAerror-code></BCAerror></BCAservice-data></m>"),
    "an unknown charset": reply("x", headers="Content-Type: text/xml; charset=klingon\r\n"),
    "half a reply": b"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nx",
    "nothing": b"",
}


def spellings(value):
    """A value as it stands and as it may be hidden."""
    data = value.encode()
    return [data, base64.b64encode(data).rstrip(b"="), data.hex().encode(),
            "".join(f"%{byte:02x}" for byte in data).encode()]


def found(text, canaries, seen_as=None):
    text = text if isinstance(text, bytes) else text.encode()
    return [name for name, value in canaries.items()
            for one in (seen_as or {}).get(name, [str(value)])
            for spelling in spellings(one) if spelling.lower() in text.lower()]


def messages_of(done):
    """All that is said besides the request document and the report."""
    said = [done.err]
    for line in done.out.splitlines():
        try:
            said.append(json.loads(line).get("ErrorMessage", "").encode())
        except ValueError:
            said.append(line)
    return b"\n".join(said)


def expect_silence(tally, case, said, everything=b""):
    tally.faultless(f"secrets: {case}", found(said, SECRETS) + found(everything, {
        "ProxyPassword": SECRETS["ProxyPassword"]}))
    tally.faultless(f"an applicant's details: {case}", found(said, DETAILS, SEEN_AS))


def examine_refusals(tally):
    def one(name):
        answer = REFUSALS[name]
        with Server(lambda peer: (peer.request(), peer.send(answer))) as server:
            for arguments in (("--format", "json"), ("--format", "text"), ("--ndjson",)):
                given = json.dumps({"Country": "AU", "Request": {**ENQUIRY, **DETAILS},
                                    "Services": {"VedaXMLAU": lender(server.url(), SECRETS)}})
                done = enquire(server.url(), DETAILS, SECRETS, arguments) \
                    if arguments != ("--ndjson",) else host("enquire", "--ndjson",
                                                            given=given.encode() + b"\n")
                expect_silence(tally, "an enquiry that fails", messages_of(done), done.said().encode())
    side_by_side(one, REFUSALS)


def examine_proxy(tally):
    with Server(answering(lambda _request: reply("", "407 Who", 'Proxy-Authenticate: Basic '
                                                 'realm="p"\r\n'))) as proxy:
        for scheme in ("http", "https"):
            done = enquire(f"{scheme}://127.0.0.1:1/", DETAILS, {
                **SECRETS, "ProxyServer": f"127.0.0.1:{proxy.port}", "ProxyUserName": "p"})
            expect_silence(tally, "a proxy that refuses", messages_of(done), done.said().encode())
    for address in ("nonsense", "ftp://x/", "https://user:CANARYpassword1@127.0.0.1:1/",
                    "https://127.0.0.1:1/\r\nX: CANARYpassword1"):
        done = enquire(address, DETAILS, SECRETS)
        expect_silence(tally, "an address that is none", messages_of(done))
    for proxy in ("nonsense:x", "http://p:CANARYproxy3@127.0.0.1:1", "\r\nCANARYproxy3"):
        done = enquire("https://127.0.0.1:1/", DETAILS, {**SECRETS, "ProxyServer": proxy})
        expect_silence(tally, "a proxy that is none", messages_of(done))
    for name in SECRETS:
        done = enquire("https://127.0.0.1:1/", DETAILS, {**SECRETS, name: SECRETS[name] + "\n"})
        expect_silence(tally, "a secret with a line break", messages_of(done))


# Command lines, files and lines that are wrong in some way, with everything in them.
def misuses(folder):
    everything = json.dumps({**SECRETS, **DETAILS})
    (folder / "cut.json").write_text(everything[:-1])
    (folder / "type.json").write_text(json.dumps({"VedaXMLAU": {**SECRETS, "TimeOutSeconds":
                                                                "CANARYpassword1"}}))
    (folder / "list.json").write_text(json.dumps([SECRETS, DETAILS]))
    (folder / "date.json").write_text(json.dumps({**ENQUIRY, **DETAILS, "DateOfBirth":
                                                  "1961-07-23x"}))
    (folder / "number.json").write_text(json.dumps({**ENQUIRY, **DETAILS,
                                                    "EnquiryAmount": "98765x"}))
    own = ["--country", "AU", "--user-password", SECRETS["UserPassword"], "--last-name",
           DETAILS["LastName"], "--service", "VedaXMLAU"]
    for option in ("--nonsense", "--nonsense=" + SECRETS["UserPassword"], DETAILS["LastName"],
                   "--time-out-seconds=CANARYpassword1", "--date-of-birth=1961-07-23x",
                   "--enquiry-amount=98765x", "--warn-on-charge=CANARY02", "--option=CANARY02",
                   "--ndjson=CANARYpassword1", "--format=CANARYpassword1"):
        yield ["enquire", *own, option]
    for name in ("cut", "type", "list", "date", "number"):
        path = folder / f"{name}.json"
        yield ["enquire", *own, "--request", path]
        yield ["enquire", *own, "--settings", path]
    for command in ("compose", "list", "verify", "translate", "catalogue"):
        yield [command, *own, "--nonsense"]


def examine_misuse(tally):
    with Folder() as folder:
        # A command line that is wrong tells the name of what is wrong, and shows no value.
        side_by_side(lambda command: expect_silence(
            tally, "a command line or a file that is wrong",
            messages_of(host(*command, limit=30))), list(misuses(folder)))
    lines = [json.dumps({"Country": "AU", "Request": {**ENQUIRY, **DETAILS}, "Services": {
        "VedaXMLAU": SECRETS}})]
    lines = [lines[0][:-at] for at in (1, 2, 5, 50)] + [
        lines[0].replace("98765", "98765x"), lines[0].replace("98765", '"98765x"'),
        lines[0].replace("1961-07-23", "1961-07-23x"),
        lines[0].replace('"AU"', '["AU"]'), lines[0].replace('"CANARY02"', '["CANARY02"]'),
        lines[0].replace('"Canaryeight"', '{"x": "Canaryeight"}')]
    for line in lines:
        said = messages_of(host("enquire", "--ndjson", given=line.encode() + b"\n"))
        tally.faultless("secrets: a job that is wrong", found(said, SECRETS))
        tally.faultless("an applicant's details: a job that is wrong",
                        found(said, DETAILS, SEEN_AS))


def examine_replies(tally):
    """A reply that fails is told by its name; what stands in it is not."""
    broken = f"<r><name>{DETAILS['LastName']}</name><born>1961-07-23</wrong></r>"
    with Folder() as folder:
        for name in ("one.xml", "two.xml"):
            (folder / name).write_text(broken)
        (folder / "jobs").write_text(json.dumps({
            "Country": "AU", "ResponseXML": broken,
            "Request": {"ServiceName": "VedaXMLAU", "ProductId": "consumer-enquiry"}}) + "\n")
        own = ("--service", "VedaXMLAU")
        for arguments in (("translate", folder / "one.xml", folder / "two.xml", *own),
                          ("translate", folder, *own), ("translate", "--input", folder / "jobs"),
                          ("translate", folder / "one.xml", "--format", "json", *own),
                          ("translate", folder / "one.xml", *own)):
            done = host(*arguments)
            tally.faultless("an applicant's details: standard error about a reply that fails",
                            found(done.err, DETAILS, SEEN_AS))


def examine_logs(tally):
    with Folder() as folder, Bureau(folder) as bureau:
        done = enquire(bureau.url, DETAILS, {**SECRETS, "UserPassword": "word-1"},
                       environment=bureau.trusted())
        tally.faultless("the stand-in's log",
                        found(bureau.log.read_text(), {**SECRETS, "UserPassword": "word-1",
                                                       **DETAILS}, SEEN_AS))
        expect_silence(tally, "an enquiry that is answered", done.err)


def examine_tracks(tally):
    """Secrets are on no command line that the program starts, in no file that it leaves."""
    with Folder() as folder, Server(lambda peer: peer.request()) as server:
        (folder / "settings").write_text(json.dumps({"VedaXMLAU": lender(server.url(), SECRETS)}))
        work = folder / "work"
        work.mkdir()
        done = run([HOST, "enquire", "--country", "AU", "--service", "VedaXMLAU", "--product",
                    "consumer-enquiry", "--settings", folder / "settings", "--output",
                    work / "out.json"], folder=work, environment={"TMPDIR": str(work)})
        left = b"".join(path.read_bytes() for path in work.iterdir())
        tally.faultless("secrets: files that are left behind", found(left, SECRETS))
        expect_silence(tally, "an enquiry that is lost", messages_of(done))


def examine(tally, _bounded):
    examine_refusals(tally)
    examine_proxy(tally)
    examine_misuse(tally)
    examine_replies(tally)
    examine_logs(tally)
    examine_tracks(tally)
