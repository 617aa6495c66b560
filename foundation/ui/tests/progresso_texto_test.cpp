// test-label: gui
// Status lines of an e-mail exchange in a memo: the sending progress keeps
// one line rewritten, the receiving progress adds lines; lines written on
// a worker thread reach the memo on its own.
#include "foundation/ui/progresso_texto.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QThread>
#include <gtest/gtest.h>

#include "foundation/internet/status_email.h"

namespace {
QStringList Linhas(const QPlainTextEdit& memo) {
  QCoreApplication::processEvents();
  return memo.toPlainText().split('\n');
}

void Trabalhar(const OuvinteEmail& ouvinte, int eventos) {
  ouvinte({EventoEmail::Tipo::InicioTrabalho});
  for (int i = 1; i <= eventos; ++i) {
    EventoEmail e;
    e.tipo = EventoEmail::Tipo::Trabalho;
    e.bytes = i * 1024;
    ouvinte(e);
  }
  ouvinte({EventoEmail::Tipo::FimTrabalho});
}
}  // namespace

TEST(ProgressoTexto, EnviandoReescreveRecebendoAcrescenta) {
  QPlainTextEdit memo;
  TFormStatus envio(StatusEmTexto(memo), TFormStatus::Protocolo::Smtp);
  Trabalhar(envio.Ouvinte(), 250);
  EXPECT_EQ(Linhas(memo), (QStringList{"Inicio: Enviar", "Enviando: 202,0000 KB", "Fim: Enviar"}));

  memo.clear();
  TFormStatus recebimento(StatusEmTexto(memo), TFormStatus::Protocolo::Pop3);
  Trabalhar(recebimento.Ouvinte(), 250);
  EXPECT_EQ(Linhas(memo),
            (QStringList{"Inicio: Enviar", "Recebendo: 101,0000 KB", "Recebendo: 202,0000 KB", "Fim: Enviar"}));
}

TEST(ProgressoTexto, TextosDosEventos) {
  QPlainTextEdit memo;
  TFormStatus smtp(StatusEmTexto(memo), TFormStatus::Protocolo::Smtp);
  const OuvinteEmail o = smtp.Ouvinte();
  EventoEmail recusa;
  recusa.tipo = EventoEmail::Tipo::DestinatarioRecusado;
  recusa.texto = "x@y.com";
  recusa.codigo = 550;
  recusa.resposta = "Nao existe";
  o(recusa);
  o({EventoEmail::Tipo::CertificadoRecusado});
  o({EventoEmail::Tipo::Status, "Conectado"});
  o({EventoEmail::Tipo::Desconectado});
  EXPECT_EQ(Linhas(memo), (QStringList{"Erro email: x@y.com ACode=550 Nao existe", "SSLHandler: VerifyPeer",
                                        "protocol:SMTP status: Conectado", "Desconectado"}));
  // Without a destination nothing is attached.
  TFormStatus mudo({}, TFormStatus::Protocolo::Pop3);
  EXPECT_FALSE(mudo.Ouvinte());
}

TEST(ProgressoTexto, LinhaDeOutroThreadChegaNoThreadDoMemo) {
  QPlainTextEdit memo;
  const DestinoStatus destino = StatusEmTexto(memo);
  QThread* t = QThread::create([destino] { destino.Escrever("do trabalhador", false); });
  t->start();
  t->wait();
  delete t;
  EXPECT_EQ(Linhas(memo), QStringList{"do trabalhador"});
}

TEST(ProgressoTexto, RotuloDoDownload) {
  QLabel rotulo;
  RotuloDownload(&rotulo)("Download de Arquivo: 1,00 kb");
  EXPECT_EQ(rotulo.text(), "Download de Arquivo: 1,00 kb");
  EXPECT_FALSE(RotuloDownload(nullptr));
}
