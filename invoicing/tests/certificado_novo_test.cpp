// test-label: db
// The search for a replacement certificate over the user's store, with
// PKCS#12 files made by openssl: the first usable one with the issuer's CNPJ
// replaces the configured one; expired, keyless and not-yet-valid ones are
// skipped; once a day except for the older form with an expired
// certificate; the expiry warning, the choice of an expired one, and the
// choice through the NF-e settings' chooser.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>

#include "foundation/db/tests/qstring_gtest.h"
#include "invoicing/nfe/certificado_novo.h"
#include "invoicing/tests/nota_formulario_teste.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "platform/dfe/dfe_ssl.h"
#include "shell/dados_nfe_controles.h"

namespace {

const QString CnpjCert = QStringLiteral("11222333000181");

class CertificadoNovo : public NotaFormularioTeste {
protected:
  void SetUp() override {
    NotaFormularioTeste::SetUp();
    if (HasFatalFailure()) return;
    dadosAnterior = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    ASSERT_TRUE(QDir().mkpath(loja()));
    GravarNFe("[Certificado]\r\nSenha=segredo\r\n");
  }
  void TearDown() override {
    qputenv("XDG_DATA_HOME", dadosAnterior);
    NotaFormularioTeste::TearDown();
  }
  QString loja() const { return dados.path() + "/norvel/certificados"; }
  static bool Openssl(const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("openssl", args);
    return p.waitForFinished(30000) && p.exitCode() == 0;
  }
  // A certificate valid from now for `dias` days, as <nome>.pfx in the store.
  void Certificado(const QString& nome, const QString& serie, int dias, const QString& titular, bool comChave = true) {
    const QString chave = trabalho.filePath(nome + ".key"), cert = trabalho.filePath(nome + ".crt");
    ASSERT_TRUE(Openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                         "-keyout", chave, "-out", cert, "-days", QString::number(dias), "-subj", "/CN=" + titular,
                         "-set_serial", "0x" + serie}));
    QStringList args{"pkcs12", "-export", "-in", cert, "-out", loja() + "/" + nome + ".pfx", "-passout", "pass:segredo"};
    if (comChave) args << "-inkey" << chave;
    else args << "-nokeys";
    ASSERT_TRUE(Openssl(args));
  }
  void DiasDepois(int dias) { agora = QDateTime(QDate::currentDate().addDays(dias), QTime(10, 0)); }

  QTemporaryDir dados, trabalho;
  QByteArray dadosAnterior;
};

TEST_F(CertificadoNovo, PrimeiroUtilizavelComOCnpjSubstitui) {
  Certificado("a", "A1", 1, "EMPRESA TESTE:" + CnpjCert);                 // expired by then
  Certificado("b", "B2", 30, "EMPRESA TESTE:" + CnpjCert, false);         // no private key
  Certificado("c", "C3", 30, "OUTRA EMPRESA:99888777000166");            // another CNPJ
  Certificado("d", "D4", 30, "EMPRESA TESTE:" + CnpjCert);
  Certificado("e", "E5", 30, "EMPRESA TESTE:" + CnpjCert);
  DiasDepois(2);
  auto f = Abrir();
  EXPECT_EQ(f->ProcurarNovoCertificado("A1", CnpjCert), "D4");
  EXPECT_EQ(Texto("select val from config where con = 'DatTesCer'"), agora.date().toString("dd/MM/yyyy"));
  // Once a day for the whole database.
  EXPECT_EQ(f->ProcurarNovoCertificado("A1", CnpjCert, true), "");
  f.reset();
  auto antigo = Abrir<tCadNotFis>();
  EXPECT_EQ(antigo->ProcurarNovoCertificado("A1", CnpjCert, false), "");
  EXPECT_EQ(antigo->ProcurarNovoCertificado("A1", CnpjCert, true), "D4");
  // The next day it searches again.
  agora = agora.addDays(1);
  EXPECT_EQ(antigo->ProcurarNovoCertificado("D4", CnpjCert), "E5");
}

// Made today, valid from now: not a replacement before tomorrow.
TEST_F(CertificadoNovo, ValidoSoMaisTardeHojeNaoSubstitui) {
  Certificado("a", "A1", 30, "EMPRESA TESTE:" + CnpjCert);
  DiasDepois(0);
  auto f = Abrir();
  dialogos.EsperarMensagem("Certificado não encontrado", 1);
  EXPECT_EQ(f->ProcurarNovoCertificado("FF", CnpjCert), "");
  agora = agora.addDays(1);
  EXPECT_EQ(f->ProcurarNovoCertificado("FF", CnpjCert), "A1");
}

TEST_F(CertificadoNovo, VencidoAvisaEEscolhaDeVencidoRecusada) {
  Certificado("a", "A1", 1, "EMPRESA TESTE:" + CnpjCert);
  Certificado("b", "B2", 1, "OUTRA:" + CnpjCert);
  DiasDepois(3);
  auto f = Abrir();
  const QDateTime fim = QDateTime::currentDateTime().addDays(1);
  dialogos.EsperarMensagem("Certificado venceu dia " + fim.toString("dd/MM/yyyy") + " às ", 1);
  dialogos.EsperarModal("fEscolhaCertificado", [](QWidget& w) {
    w.findChild<QListWidget*>("lbCertificados")->setCurrentRow(1);
    return int(QDialog::Accepted);
  });
  dialogos.EsperarMensagem("Você escolheu um certificado vencido, por favor escolha outro", 1);
  EXPECT_EQ(f->ProcurarNovoCertificado("A1", CnpjCert), "");
  const auto& pedidos = dialogos.Pedidos();
  ASSERT_FALSE(pedidos.empty());
  EXPECT_EQ(pedidos.front().texto,
            "Entre em contato com a empresa onde foi comprado (Correio, Serasa, etc) e peça renovação.");
  EXPECT_EQ(pedidos.front().figura, 1);
  EXPECT_EQ(pedidos.front().legendas, QStringList({"Já instalei novo", "Ainda não comprei"}));
}

// With the NF-e settings' chooser installed (as the program does at
// start-up), "Já instalei novo" shows that chooser and takes its choice.
TEST_F(CertificadoNovo, JaInstaleiNovoPeloEscolhedorDasConfiguracoes) {
  Certificado("a", "A1", 1, "EMPRESA TESTE:" + CnpjCert);
  Certificado("b", "B2", 30, "OUTRA:" + CnpjCert);
  DiasDepois(3);
  DefinirEscolhaCertificadoNota(EscolherCertificadoParaNota);
  auto f = Abrir();
  dialogos.EsperarMensagem("Certificado venceu dia ", 1);
  dialogos.EsperarModal("fCertificados", [](QWidget& w) {
    auto* grade = w.findChild<QTableWidget*>("gCertificados");
    for (int i = 0; i < grade->rowCount(); ++i)
      if (grade->item(i, 0)->text() == "B2") grade->selectRow(i);
    return int(QDialog::Accepted);
  });
  const QString escolhido = f->ProcurarNovoCertificado("A1", "00000000000000");
  DefinirEscolhaCertificadoNota({});
  EXPECT_EQ(escolhido, "B2");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// Still valid today: "Ainda não comprei" keeps the configured serial.
TEST_F(CertificadoNovo, AindaValidoMantemOConfigurado) {
  Certificado("a", "A1", 1, "EMPRESA TESTE:" + CnpjCert);
  DiasDepois(1);
  agora.setTime(QTime(0, 1));
  auto f = Abrir();
  dialogos.EsperarMensagem("Certificado vence dia ", 2);
  EXPECT_EQ(f->ProcurarNovoCertificado("A1", CnpjCert), "A1");
}

// Before a send: the form's component signing with the store's expired
// certificate "a" for one document of the company.
class CertificadoEnvio : public CertificadoNovo {
protected:
  std::unique_ptr<tCadNotFisNew> AbrirEnvio() {
    auto f = Abrir();
    f->VAZaNFe1->SSL().SetArquivoPFX(loja() + "/a.pfx");
    f->VAZaNFe1->SSL().SetSenha("segredo");
    f->VAZaNFe1->Configuracoes().Certificados().SetNumeroSerie("A1");
    f->VAZaNFe1->NotasFiscais().Add().NFe().Emit.CNPJCPF = CnpjCert;
    return f;
  }
  QString SerieGravada() const {
    return LerValorIni(pasta->Arquivo(QStringLiteral("ini/NFe%1.ini").arg(CategoriaAtual)), "Certificado", "NumSerie");
  }
};

TEST_F(CertificadoEnvio, VencidoSemSubstitutoRecusaOEnvio) {
  Certificado("a", "A1", 1, "EMPRESA TESTE:" + CnpjCert);
  DiasDepois(3);
  auto f = AbrirEnvio();
  dialogos.EsperarMensagem("Certificado venceu dia ", 2);
  dialogos.EsperarMensagem("Não pode validar a nota pois o certificado digital está vencido", 1);
  EXPECT_FALSE(f->ConferirCertificadoEnvio());
  EXPECT_EQ(SerieGravada(), "");
}

TEST_F(CertificadoEnvio, VencidoTrocadoPeloDaLojaAntesDeGerar) {
  Certificado("a", "A1", 1, "EMPRESA TESTE:" + CnpjCert);
  Certificado("d", "D4", 30, "EMPRESA TESTE:" + CnpjCert);
  DiasDepois(3);
  auto f = AbrirEnvio();
  EXPECT_TRUE(f->ConferirCertificadoEnvio());
  EXPECT_EQ(SerieGravada(), "D4");
  EXPECT_EQ(f->VAZaNFe1->Configuracoes().Certificados().NumeroSerie(), "D4");
}

TEST_F(CertificadoEnvio, AindaValidoNaoProcura) {
  Certificado("a", "A1", 10, "EMPRESA TESTE:" + CnpjCert);
  Certificado("d", "D4", 30, "EMPRESA TESTE:" + CnpjCert);
  DiasDepois(0);
  auto f = AbrirEnvio();
  EXPECT_TRUE(f->ConferirCertificadoEnvio());
  EXPECT_EQ(SerieGravada(), "");
  EXPECT_EQ(f->VAZaNFe1->Configuracoes().Certificados().NumeroSerie(), "A1");
}

}  // namespace
