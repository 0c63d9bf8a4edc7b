"""A real SMTP server on loopback for the mail tests.

It prints its port, refuses addresses that start with "nobody" and mails whose subject is "spam", and unpacks
each mail into the current folder.
Given a certificate and its key, it offers STARTTLS with them.
"""
import asyncio
import email
import email.policy
import pathlib
import ssl
import sys

from aiosmtpd.smtp import SMTP


class Unpacker:
    async def handle_RCPT(self, server, dialogue, envelope, address, options):
        if address.startswith("nobody"):
            return "550 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, dialogue, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        if mail["Subject"] == "spam":
            return "554 5.7.1 Message rejected as spam"
        body = mail.get_body()
        fields = [dialogue.host_name, envelope.mail_from, " ".join(envelope.rcpt_tos), mail["From"], mail["Subject"],
                  body.get_content_charset(), body.get_content()]
        pathlib.Path("received").write_bytes("|".join(fields).encode())
        for attachment in mail.iter_attachments():
            pathlib.Path("received " + attachment.get_filename()).write_bytes(attachment.get_content())
        return "250 OK"


async def serve():
    tls = None
    if len(sys.argv) == 3:
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(sys.argv[1], sys.argv[2])
    server = await asyncio.get_running_loop().create_server(
        lambda: SMTP(Unpacker(), hostname="relay", tls_context=tls), "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await asyncio.sleep(300)


asyncio.run(serve())
