"""A relay that misbehaves as told, for the mail tests that need a relay no server program plays.

Its arguments say what each connection offers, one word for each, the last for every later one:
  plain     no extension
  STARTTLS  an offer of STARTTLS, which it then refuses with 454, as a relay does whose certificate is gone
  starttls  the same offer in lower case, which is just as valid
  utf8      SMTPUTF8 and no STARTTLS
  smtputf8  the same offer in lower case
  nodata    no extension, and a 554 in answer to DATA
  nomail    no extension, and a 554 in answer to the mail's data
A word ending in "/" closes its connection after answering the first NOOP, as a restart or a load balancer
does. The relay prints its port, accepts every mail that no word above refuses, and writes every line it
receives into the file "traffic", after the number of its connection.
"""
import asyncio
import pathlib
import sys

scripts = sys.argv[1:]
connections = 0
traffic = pathlib.Path("traffic")
traffic.write_bytes(b"")


async def converse(reader, writer):
    global connections
    connections += 1
    number = connections
    script = scripts[min(number, len(scripts)) - 1]
    closes = script.endswith("/")
    offer = script.rstrip("/")
    extensions = {"plain": [], "STARTTLS": ["STARTTLS"], "starttls": ["starttls"], "utf8": ["SMTPUTF8"],
                  "smtputf8": ["smtputf8"], "nodata": [], "nomail": []}[offer]

    def answer(text):
        writer.write(text.encode() + b"\r\n")

    answer("220 relay ready")
    in_data = False
    while line := await reader.readline():
        with traffic.open("ab") as log:
            log.write(b"%d %s" % (number, line))
        command = line.decode("utf-8", "replace").strip()
        verb = command.split(" ")[0].upper()
        if in_data:
            if command == ".":
                in_data = False
                answer("554 5.7.1 Message refused" if offer == "nomail" else "250 accepted")
        elif verb == "EHLO":
            lines = ["relay"] + extensions
            for n, text in enumerate(lines):
                answer(("250 " if n == len(lines) - 1 else "250-") + text)
        elif verb == "STARTTLS":
            answer("454 TLS not available now")
        elif verb == "NOOP":
            answer("250 OK")
            if closes:
                await writer.drain()
                writer.close()
                return
        elif verb == "DATA" and offer == "nodata":
            answer("554 5.5.1 No valid recipients")
        elif verb == "DATA":
            in_data = True
            answer("354 go on")
        elif verb == "QUIT":
            answer("221 bye")
            await writer.drain()
            writer.close()
            return
        else:
            answer("250 OK")
        await writer.drain()


async def serve():
    server = await asyncio.start_server(converse, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await asyncio.sleep(300)


asyncio.run(serve())
