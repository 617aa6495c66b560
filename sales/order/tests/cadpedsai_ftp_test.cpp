// test-label: net
// "Exportar para NF" and "Exportar Impressão" from the sales order forms,
// uploaded through the program's FTP transfer to a local FTP server: the
// files land at their remote paths, a refused login shows "erro", and the
// local files go either way; without an answer nothing goes up.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <memory>

#include "business/gbd.h"
#include "business/requisicao_nota.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "sales/order/tests/form_venda_teste.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/rede/servidor_ftp_teste.h"

namespace {

class FtpVendaForm : public FormVendaTeste {
protected:
  void SetUp() override {
    FormVendaTeste::SetUp();
    if (HasFatalFailure()) return;
    ftp_ = std::make_unique<ServidorFtpTeste>("loja", "s3gr3d0");
    ASSERT_TRUE(QDir().mkpath(ftp_->Arquivo("nfe")));
    ASSERT_GT(ftp_->Porta(), 0);
    Conta("s3gr3d0");
    pastaAnterior_ = PastaImpressao;
    PastaImpressao = pasta->Arquivo("impressao");
    QDir().mkpath(PastaImpressao);
    DefinirMonitorRequisicaoNota([] { ProcessarRequisicaoNota(nullptr, true); });
    Exec("insert into cliente (cod, raz, fan, ativo, blo) values (1, 'Ana Ltda', 'Ana', 1, 0)");
    Exec("insert into mercador (cod, codbar, mer, uni, valven) values (7, '200', 'Meia', 'UN', 10)");
    Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, bai, conrec, codtrodev, valdestro, "
         "notfisimp) values (10, '2026-05-04', 1, 1, 1, 20, 20, 0, 0, 0, 0, 0)");
    Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (40, 10, 7, 2, 10, 0)");
    for (const char* d : {"CadPedSai.VisTotPed", "CadPedSai.ImpSemConPag"}) MudarDireito(d, 1);
    for (const char* d : {"CadPedSai.BaiAoImp", "CadPedSai.ConImpAntImp"}) MudarDireito(d, 0);
    ControlarAcesso = true;
  }
  void TearDown() override {
    DefinirMonitorRequisicaoNota({});
    PastaImpressao = pastaAnterior_;
    ftp_.reset();
    FormVendaTeste::TearDown();
  }
  void Conta(const QString& senha) { ftp_->GravarConta("ImportaFTP", "Host", senha); }
  QByteArray Remoto(const QString& nome) { return ftp_->Ler(nome); }

  std::unique_ptr<ServidorFtpTeste> ftp_;
  QString pastaAnterior_;
};

TEST_F(FtpVendaForm, ExportarParaNfEnviaARespostaDaVenda) {
  auto f = Abrir(10);
  f->ExportarFTP1->trigger();
  const QByteArray enviado = Remoto("nfe/nfe.txt").toUpper();
  EXPECT_TRUE(enviado.contains("\r\nPEDSAI=VALBRU=20\tVALLIQ=20")) << enviado.toStdString();
  EXPECT_TRUE(enviado.contains("\r\nMERCADOR=COD=7\t")) << enviado.toStdString();
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/nfe.txt"));
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.prn"));
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.res"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(FtpVendaForm, ExportarImpressaoEnviaVendaDaFilialERestauraOLayout) {
  TIni("\\ini\\config.ini").WriteString("ImportaFTP", "Filial", "2");
  auto f = Abrir(10);
  dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
  f->ImprimeFTP1->trigger();
  EXPECT_FALSE(Remoto("nfe/venda2.txt").isEmpty());
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/venda.txt"));
  const TIni layout("\\ini\\ImpPedSai.ini");
  EXPECT_EQ(layout.ReadString("Configuracoes", "Arquivo"), "0");
  EXPECT_EQ(layout.ReadString("Configuracoes", "Saida"), "");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(FtpVendaForm, LoginRecusadoMostraErroEApagaOArquivo) {
  Conta("errada");
  TIni("\\ini\\config.ini").WriteString("ImportaFTP", "Filial", "1");
  auto f = Abrir(10);
  dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
  dialogos.EsperarMensagem("erro", 1);
  f->ImprimeFTP1->trigger();
  EXPECT_TRUE(Remoto("nfe/venda1.txt").isEmpty());
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/venda.txt"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  for (const auto& pedido : dialogos.Pedidos()) EXPECT_FALSE(pedido.texto.contains("errada"));
}

TEST_F(FtpVendaForm, SemFilialAvisaESemContaNaoEnvia) {
  auto f = Abrir(10);
  dialogos.EsperarMensagem("Faltou informar número da filial", 1);
  f->ImprimeFTP1->trigger();
  TIni("\\ini\\servicos.ini").WriteString("ImportaFTP", "Host", "");
  f->ExportarFTP1->trigger();
  EXPECT_TRUE(Remoto("nfe/nfe.txt").isEmpty());
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/nfe.txt"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(FtpVendaForm, VendaNovaExportaParaNfPeloMenu) {
  NaVendaNova(10, [](tcadPedSaiNew& f) { f.ExportarFTP1->trigger(); });
  const QByteArray enviado = Remoto("nfe/nfe.txt").toUpper();
  EXPECT_TRUE(enviado.contains("\r\nPEDSAI=VALBRU=20\tVALLIQ=20")) << enviado.toStdString();
  EXPECT_TRUE(enviado.contains("\r\nMERCADOR=COD=7\t")) << enviado.toStdString();
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/nfe.txt"));
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.prn"));
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.res"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// A workstation whose monitor leaves no answer sends nothing and says so.
TEST_F(FtpVendaForm, VendaNovaSemRespostaDoMonitorNaoEnvia) {
  DefinirMonitorRequisicaoNota({});
  NaVendaNova(10, [this](tcadPedSaiNew& f) {
    dialogos.EsperarMensagem("O servidor não retornou resposta", 1);
    f.ExportarFTP1->trigger();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(Remoto("nfe/nfe.txt").isEmpty());
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.prn"));
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/nfe.txt"));
}

// No branch number: refused before the printout (which would tell of the
// file it made) and nothing uploaded.
TEST_F(FtpVendaForm, VendaNovaSemFilialRecusaAntesDeImprimir) {
  NaVendaNova(10, [this](tcadPedSaiNew& f) {
    dialogos.EsperarMensagem("Abra o arquivo config.ini e informe|[ImportaFTP]|Filial=1 ou Filial=2", 1);
    f.ImprimeFTP1->trigger();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/venda.txt"));
  EXPECT_TRUE(QDir(ftp_->Arquivo("nfe")).entryList(QDir::Files).isEmpty());
}

}  // namespace
