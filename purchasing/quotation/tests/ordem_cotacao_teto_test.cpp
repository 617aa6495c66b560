// test-label: net
// A quotation above the cost centre's ceiling, through the SMTP fake on
// loopback: a limited buyer's "Gerar Ordem Compra" saves it, writes the
// comparison text file, alerts the company's mailbox with it and holds the
// items for review; a failed alert marks nothing.  A user not limited then
// opens it ("Sim" to the opening question or "Cotação Acima Teto") and
// either orders it (the quotation file then goes) or sends it back with
// "Re-Fazer Cotação" (items free again, spreadsheets back in \Fornecedor).
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPicture>
#include <QPlainTextEdit>
#include <QPushButton>

#include "foundation/ini/ini.h"
#include "platform/curl_transferencias.h"
#include "platform/rede_qt.h"
#include "purchasing/quotation/observacao_cotacao.h"
#include "purchasing/quotation/tests/ordem_cotacao_teste.h"
#include "testsupport/rede/certificado_teste.h"
#include "testsupport/rede/smtp_falso.h"
#include "testsupport/saida_gravada.h"
#include "reports/engine/rsof1.h"

namespace {

class RedeLigadaTeto : public ServicosRedeQt {
public:
  bool Conectado() override { return true; }
};

class TetoCotacao : public OrdemCotacaoBase {
protected:
  void SetUp() override {
    OrdemCotacaoBase::SetUp();
    if (HasFatalFailure()) return;
    anteriorT_ = InstalarTransferencias(&curl_);
    anteriorR_ = InstalarServicosRede(&rede_);
    regCli_ = RegCli.Diverso.email;
    RegCli.Diverso.email = "compras@loja.com.br|loja@loja.com.br";
    Executar("update cencus set valtetpercot = 0 where cod = 1");
  }
  void TearDown() override {
    RegCli.Diverso.email = regCli_;
    InstalarServicosRede(anteriorR_);
    InstalarTransferencias(anteriorT_);
    OrdemCotacaoBase::TearDown();
  }
  void ContaDoComprador(int porta) {
    TIni ini("\\ini\\config.ini", ModoArquivo::Restrito);
    ini.WriteString("formEnvEmailNFE.5", "eSmt", "127.0.0.1");
    ini.WriteString("formEnvEmailNFE.5", "eCon", "comprador@loja.com.br");
    ini.WriteString("formEnvEmailNFE.5", "eSen", "senha-compras");
    ini.WriteString("formEnvEmailNFE.5", "ePor", QString::number(porta));
  }
  void Painel(const QString& titulo, const QString& texto) {
    dialogos.EsperarModal("MovCotObservacao", [titulo, texto](QWidget& w) {
      auto& p = static_cast<TMovCotObservacao&>(w);
      EXPECT_EQ(p.windowTitle(), titulo);
      p.mObs->setPlainText(texto);
      p.bConfirmar->click();
      return p.ModalResult();
    });
  }
  // A limited buyer with a ceiling of 0 generates Alfa's order from the
  // toolbar: the quotation goes the way of the ceiling.  The file saved.
  QString AcimaDoTeto(TMovCot& f) {
    Escolher(f, {7});
    dialogos.EsperarMensagem("Valor máximo permito= 0,00", 1);
    Painel("Observação", "Obra urgente");
    dialogos.EsperarMensagem("Cotação enviada para revisão", 1);
    f.bGerOrdCom->click();
    return guardadas.isEmpty() ? QString() : guardadas.firstKey();
  }
  // The form opened by a user not limited, answering "Sim" to the opening
  // question and choosing the quotation file.
  TMovCot* Revisor(const QString& arquivo) {
    for (TForm* f : FormulariosDaAplicacao()) delete f;
    Usuario(false);
    dialogos.EsperarMensagem("Ir direto para Cotação que Execedeu Teto", 1).EsperarArquivo("cot", {arquivo});
    auto* f = qobject_cast<TMovCot*>(CriarFormulario(QStringLiteral("TMovCot")));
    if (!f) return nullptr;
    f->Show();
    QCoreApplication::processEvents();
    return f;
  }

  TransferenciasCurl curl_{CertificadoLocal().certificado};
  RedeLigadaTeto rede_;

private:
  TransferenciasInternet* anteriorT_ = nullptr;
  ServicosRede* anteriorR_ = nullptr;
  QString regCli_;
};

TEST_F(TetoCotacao, AcimaDoTetoGuardaAvisaEMarca) {
  SmtpFalso smtp("comprador@loja.com.br", "senha-compras");
  ContaDoComprador(smtp.Porta());
  TMovCot* f = Cotada(true);
  ASSERT_TRUE(f);
  const QStringList planilhas = Planilhas(*f);
  const QString arquivo = AcimaDoTeto(*f);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(QFileInfo(arquivo).fileName(), "Cot_Obra Norte_30_06_2026_10_00_00.Cot");
  EXPECT_EQ(QFileInfo(arquivo).dir().dirName(), "Cota");
  EXPECT_TRUE(QFile::exists(arquivo));
  EXPECT_TRUE(guardadas.value(arquivo).soEscolhidos);
  EXPECT_EQ(guardadas.value(arquivo).itens.size(), 2);

  const QString texto = ResolverCaminho("\\Cotacao_Obra_Norte_30_06_2026.txt");
  QFile t(texto);
  ASSERT_TRUE(t.open(QIODevice::ReadOnly));
  const QByteArray bytes = t.readAll();
  EXPECT_TRUE(bytes.contains("Toda a Cota\xe7\x61o x Fornecedores\r\n"));

  ASSERT_EQ(smtp.Recebidas(), 1);
  const QJsonObject m = smtp.Mensagem(1);
  EXPECT_EQ(m["assunto"].toString(), "Requisição de Compra excedeu Teto");
  EXPECT_EQ(m["nome"].toString(), "Requisição de Compra");
  EXPECT_EQ(m["remetente"].toString(), "loja@loja.com.br");
  EXPECT_EQ(m["para"].toArray(), QJsonArray({"compras@loja.com.br"}));
  EXPECT_EQ(m["corpo"].toString().trimmed(), "Obra urgente");
  EXPECT_EQ(smtp.Anexo(1, 1), bytes);

  EXPECT_EQ(Requisicao(), "100:0/1/Obra urgente 101:0/1/Obra urgente");
  EXPECT_EQ(Log(), "100:Exedeu Tet 101:Exedeu Tet");
  EXPECT_EQ(Ordens(), "");
  for (const QString& p : planilhas) {
    EXPECT_FALSE(QFile::exists(p));
    EXPECT_TRUE(QFile::exists(ResolverCaminho("\\eTeto\\" + QFileInfo(p).fileName())));
  }
  EXPECT_EQ(f->cotacao->tCot->RecordCount(), 0);
  EXPECT_FALSE(f->vExdTet);
}

// With the reason required, it is asked once the alert went and before
// the items are marked; every item's row keeps it.
TEST_F(TetoCotacao, MotivoDoTetoPedidoAntesDeMarcar) {
  Executar("insert into conlog values ('Cotacao', 'Exedeu Tet')");
  SmtpFalso smtp("comprador@loja.com.br", "senha-compras");
  ContaDoComprador(smtp.Porta());
  TMovCot* f = Cotada(true);
  ASSERT_TRUE(f);
  Planilhas(*f);
  Escolher(*f, {7});
  dialogos.EsperarMensagem("Valor máximo permito= 0,00", 1);
  Painel("Observação", "Obra urgente");
  dialogos.EsperarValor("Digite o Motivo da Operação: Exedeu Tet.", 1, "acima do orçamento")
      .EsperarMensagem("Cotação enviada para revisão", 1);
  f->bGerOrdCom->click();
  EXPECT_EQ(Texto("select string_agg(codmov || ':' || mot, ' ' order by codmov) from log where tipmov = 'Cotacao'"),
            "100:acima do orçamento 101:acima do orçamento");
}

TEST_F(TetoCotacao, AvisoRecusadoNaoMarcaNada) {
  SmtpFalso smtp("comprador@loja.com.br", "senha-compras", {"--recusar", "compras@loja"});
  ContaDoComprador(smtp.Porta());
  TMovCot* f = Cotada(true);
  ASSERT_TRUE(f);
  Escolher(*f, {7});
  dialogos.EsperarMensagem("Valor máximo permito", 1);
  Painel("Observação", "Obra urgente");
  dialogos.EsperarMensagem("Erro ao Enviar e-Mail", 1);
  f->bGerOrdCom->click();
  EXPECT_EQ(Requisicao(), "100:0/0/ 101:0/0/");
  EXPECT_EQ(Log(), "");
  ASSERT_EQ(guardadas.size(), 1);
  EXPECT_TRUE(QFile::exists(guardadas.firstKey()));
  EXPECT_TRUE(QFile::exists(ResolverCaminho("\\Cotacao_Obra_Norte_30_06_2026.txt")));
  EXPECT_EQ(f->cotacao->tCot->RecordCount(), 2);
}

TEST_F(TetoCotacao, RevisaoRefazDevolveItensEPlanilhas) {
  SmtpFalso smtp("comprador@loja.com.br", "senha-compras");
  ContaDoComprador(smtp.Porta());
  TMovCot* f = Cotada(true);
  ASSERT_TRUE(f);
  const QStringList planilhas = Planilhas(*f);
  const QString arquivo = AcimaDoTeto(*f);
  ASSERT_FALSE(arquivo.isEmpty());

  f = Revisor(arquivo);
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->bCotAciTet->isVisible());
  EXPECT_EQ(Grade(*f), "Cano+ Luva+");
  EXPECT_EQ(f->eArq->text(), arquivo + ";");
  EXPECT_TRUE(f->bGerOrdCom->isEnabled());
  ASSERT_TRUE(f->cotacao->tFor->Locate("Sel", true));
  EXPECT_EQ(f->cotacao->tFor->FieldByName("For")->AsString(), "Alfa");

  Painel("Observação para refazer a cotação", "Negociar de novo");
  dialogos.EsperarMensagem("Itens devolvidos para nova cotação", 1);
  f->bReFazCot->click();
  EXPECT_EQ(Requisicao(), "100:0/0/Negociar de novo 101:0/0/Negociar de novo");
  EXPECT_FALSE(QFile::exists(arquivo));
  for (const QString& p : planilhas) {
    EXPECT_TRUE(QFile::exists(p));
    EXPECT_FALSE(QFile::exists(ResolverCaminho("\\eTeto\\" + QFileInfo(p).fileName())));
  }
  EXPECT_EQ(f->cotacao->tCot->RecordCount(), 0);
  EXPECT_TRUE(f->eArq->text().isEmpty());
  EXPECT_FALSE(f->bReFazCot->isEnabled());
}

TEST_F(TetoCotacao, RevisaoGeraAOrdemEApagaOArquivo) {
  SmtpFalso smtp("comprador@loja.com.br", "senha-compras");
  ContaDoComprador(smtp.Porta());
  TMovCot* f = Cotada(true);
  ASSERT_TRUE(f);
  const QString arquivo = AcimaDoTeto(*f);
  ASSERT_FALSE(arquivo.isEmpty());
  // Opened with the button this time.
  for (TForm* aberto : FormulariosDaAplicacao()) delete aberto;
  Usuario(false);
  // The held items are no longer offered to quote.
  dialogos.EsperarMensagem("Ir direto para Cotação que Execedeu Teto", 2)
      .EsperarMensagem("Não existe itens para serem enviados aos fornecedores", 1);
  f = qobject_cast<TMovCot*>(CriarFormulario(QStringLiteral("TMovCot")));
  ASSERT_TRUE(f);
  f->Show();
  QCoreApplication::processEvents();
  dialogos.EsperarArquivo("cot", {arquivo});
  f->bCotAciTet->click();
  ASSERT_EQ(f->cotacao->tCot->RecordCount(), 2);
  Painel("Observação", "Aprovada");
  dialogos.EsperarMensagem("Intens da cotação enviados a ordem de compra", 1);
  f->bGerOrdCom->click();
  EXPECT_EQ(Ordens(), "7|1|5|0|700|Aprovada");
  EXPECT_EQ(Requisicao(), "100:1/1/Obra urgente 101:1/1/Obra urgente");
  EXPECT_FALSE(QFile::exists(arquivo));
}

// From the menu: the name is asked (the file list holds spreadsheets, no
// quotation file), the comparison is previewed, and only the chosen items
// are saved, printed and held; with an item left out the spreadsheets stay
// where they are.  Cancelling the name writes nothing at all.
TEST_F(TetoCotacao, PeloMenuPedeONomeEGuardaSoOsEscolhidos) {
  SmtpFalso smtp("comprador@loja.com.br", "senha-compras");
  ContaDoComprador(smtp.Porta());
  TMovCot* f = Cotada(true);
  ASSERT_TRUE(f);
  const QStringList planilhas = Planilhas(*f);
  Escolher(*f, {7});
  Marcar(*f, "Luva", false);
  dialogos.EsperarMensagem("Valor máximo permito", 1);
  Painel("Observação", "Só o cano");
  dialogos.EsperarArquivo("cot", {});
  f->GerarOrdemCompra1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(guardadas.isEmpty());
  EXPECT_EQ(smtp.Recebidas(), 0);
  EXPECT_EQ(Requisicao(), "100:0/0/ 101:0/0/");
  EXPECT_EQ(f->cotacao->tCot->RecordCount(), 2);

  QDir().mkpath(ResolverCaminho("\\Cota"));
  const QString nome = ResolverCaminho("\\Cota") + "/revisar.cot";
  QStringList previa;
  dialogos.EsperarMensagem("Valor máximo permito", 1);
  Painel("Observação", "Só o cano");
  dialogos.EsperarArquivo("cot", {nome});
  dialogos.EsperarModal("tRelSof1", [&previa](QWidget& w) {
    for (const QPicture& pagina : static_cast<tRelSof1&>(w).Paginas()) previa << SaidasGravadas::Ler(pagina);
    return int(mrOk);
  });
  dialogos.EsperarMensagem("Cotação enviada para revisão", 1);
  Marcar(*f, "Luva", false);
  f->GerarOrdemCompra1->trigger();
  ASSERT_TRUE(guardadas.contains(nome));
  EXPECT_EQ(guardadas.value(nome).itens.size(), 1);
  EXPECT_TRUE(previa.join('\n').contains("Cano"));
  EXPECT_FALSE(previa.join('\n').contains("Luva"));
  EXPECT_EQ(smtp.Recebidas(), 1);
  EXPECT_EQ(Requisicao(), "100:0/1/Só o cano 101:0/0/");
  for (const QString& p : planilhas) EXPECT_TRUE(QFile::exists(p));
}

}  // namespace
