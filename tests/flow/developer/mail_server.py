"""A real SMTP server on loopback for the bug report's tests.

Usage: mail_server.py DIRECTORY tls|plain|silent

Prints its port, and ends when whoever reads that closes the pipe. It leaves in DIRECTORY:
certificate.pem, its own; login, if any was tried; and for a delivered mail envelope, headers, body,
and each attachment under its name.
"""

import asyncio
import email
import email.policy
import logging
import pathlib
import ssl
import subprocess
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult

ACCOUNT, PASSWORD = b"player@example.org", b"open sesame"
directory, mode = pathlib.Path(sys.argv[1]), sys.argv[2]
warnings.simplefilter("ignore")
logging.disable()


def authenticate(_server, _session, _envelope, _mechanism, given):
    (directory / "login").touch()
    return AuthResult(success=(given.login, given.password) == (ACCOUNT, PASSWORD), handled=False)


class Mailbox:
    async def handle_DATA(self, _server, _session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        (directory / "envelope").write_text(" ".join([envelope.mail_from, *envelope.rcpt_tos]))
        (directory / "headers").write_text("".join(f"{k}: {v}\n" for k, v in mail.items()))
        (directory / "body").write_bytes(mail.get_body().get_content().encode())
        for part in mail.iter_attachments():
            (directory / pathlib.Path(part.get_filename()).name).write_bytes(part.get_content())
        return "250 OK"


def make_certificate():
    certificate, key = directory / "certificate.pem", directory / "key.pem"
    request = (
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2"
        " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"
    )
    subprocess.run(
        [*request.split(), "-out", certificate, "-keyout", key], check=True, capture_output=True
    )
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(certificate, key)
    return context


async def serve():
    context = make_certificate()

    def answer():
        if mode == "silent":
            return asyncio.Protocol()
        # It would take a login in the clear: refusing to give one is up to the client.
        return SMTP(
            Mailbox(),
            hostname="localhost",
            tls_context=context if mode == "tls" else None,
            authenticator=authenticate,
            auth_required=True,
            auth_require_tls=False,
        )

    loop = asyncio.get_running_loop()
    server = await loop.create_server(answer, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    # The writing end of a pipe reports an error, which counts as readable, once nobody reads.
    abandoned = asyncio.Event()
    loop.add_reader(sys.stdout, abandoned.set)
    await abandoned.wait()


asyncio.run(serve())
