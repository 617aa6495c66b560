// test-label: net
// The quotation's exchange with suppliers from the quotation form, through
// the SMTP fake on loopback: the refusals before anything is sent, three
// suppliers each receiving their spreadsheet, a failing second send
// recording only the first, the items settled by stock; then the answers
// (made by openpyxl and xlwt) imported into two price columns, a second
// import keeping the prices recorded first and a row nobody awaits skipped.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include "business/tests/banco_vendas.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "platform/curl_transferencias.h"
#include "platform/rede_qt.h"
#include "purchasing/quotation/cotacao.h"
#include "purchasing/quotation/movcot.h"
#include "purchasing/registro.h"
#include "sales/order/itementry/registro.h"
#include "shell/tests/janela_despachante.h"
#include "purchasing/quotation/tests/insercao_fornecedor_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/rede/certificado_teste.h"
#include "testsupport/rede/smtp_falso.h"

namespace {

class RedeLigadaCotacao : public ServicosRedeQt {
public:
  bool Conectado() override { return true; }
};

void FazerRespostaCotacao(const QString& tipo, const QString& arquivo, const QString& linhas) {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {PastaTeste::Fontes() + QStringLiteral("/purchasing/quotation/tests/planilhas_cotacao.py"),
                                                QStringLiteral("fazer-") + tipo, arquivo, linhas});
  p.waitForFinished(30000);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

class EnvioCotacaoForm : public BancoVendas, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("TMovCot"))) RegistrarComprasFormularios();
    if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 30), QTime(10, 0)); });
    anteriorT_ = InstalarTransferencias(&curl_);
    anteriorR_ = InstalarServicosRede(&rede_);
    regCli_ = RegCli;
    RegCli.Diverso.email = "compras@loja.com.br|cotacao@loja.com.br";
    RegCli.Cadastro[EmpresaAtual].Razao = "Loja Teste Ltda";
    Pg.gCodUsuario = QStringLiteral("1");
    // Cano and Luva to quote; Tubo covered by stock (nothing to quote).
    Preparar("insert into cencus (cod, cencus) values (1, 'Obra-Norte');"
             "insert into secmer (cod, secmer, tip) values (1, 'Hidráulica', 1);"
             "insert into mercador (cod, codbar, mer, uni, codsecmer) values (1, 'R1', 'Cano', 'UN', 1),"
             " (2, 'R2', 'Luva', 'PC', 1), (3, 'R3', 'Tubo', 'M', 1);"
             "insert into iteest (codest, codmer, estest, estatu) values (3, 1, 0, 0), (3, 2, 0, 1), (3, 3, 0, 50);"
             "insert into cot (cod, dat, codcencus, envreq) values (10, '2026-06-01', 1, 1);"
             "insert into itecot (cod, codcot, codmer, qua, val, envcot, envreqcom) values"
             " (100, 10, 1, 4, 2, 0, 0), (101, 10, 2, 3.5, 3, 0, 0), (102, 10, 3, 5, 1, 0, 0);"
             "insert into forneced (cod, fan, email) values (7, 'Casa do Cano', 'casa@cano.com.br'),"
             " (8, 'Hidro Sul', 'vendas@hidrosul.com.br'), (9, 'Tubos Rio', 'tubos@rio.com.br'), (11, 'Sem Correio', '')");
    MontarJanela();
  }
  void TearDown() override {
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RegCli = regCli_;
    InstalarServicosRede(anteriorR_);
    InstalarTransferencias(anteriorT_);
    Relogio::DefinirAgora({});
    BancoVendas::TearDown();
  }
  void ContaNoFalso(int porta) {
    TIni ini("\\ini\\config.ini", ModoArquivo::Restrito);
    ini.WriteString("formEnvEmailNFE.1", "eSmt", "127.0.0.1");
    ini.WriteString("formEnvEmailNFE.1", "eCon", "comprador@loja.com.br");
    ini.WriteString("formEnvEmailNFE.1", "eSen", "senha-compras");
    ini.WriteString("formEnvEmailNFE.1", "ePor", QString::number(porta));
  }
  TMovCot* Abrir() {
    janela.show();
    auto* f = qobject_cast<TMovCot*>(CriarFormulario(QStringLiteral("TMovCot")));
    if (!f) return nullptr;
    f->Show();
    QCoreApplication::processEvents();
    return f;
  }
  // The grid built, the given suppliers listed (in order) and chosen.
  TMovCot* Cotado(const QList<int>& fornecedores) {
    TMovCot* f = Abrir();
    if (!f) return nullptr;
    f->bCotar->click();
    for (int cod : fornecedores) {
      EsperarFornecedorPorCodigo(dialogos, QString::number(cod));
      f->InserirFornecedor1->trigger();
    }
    TabelaMemoria& t = *f->cotacao->tFor;
    for (t.First(); !t.Eof(); t.Next()) {
      t.Edit();
      t.FieldByName("Sel")->SetAsBoolean(true);
      t.Post();
    }
    return f;
  }

  // As a sending to 7 and 8 left them: the form opened on the items
  // awaiting their answers.
  TMovCot* AguardandoRespostas() {
    Preparar("update itecot set envcot = 1 where cod in (100, 101);"
             "update itecot set envcot = 1, envreqcom = 1 where cod = 102;"
             "update iteest set estatu = 0 where codmer = 2;"
             "insert into cotger (cod, dat, hor) values (1, '2026-06-20', '09:00:00');"
             "insert into itecotger (cod, codcotger, coditecot) values (50, 1, 100), (51, 1, 101);"
             "insert into forcotger (codfor, coditecotger, valite) values (7, 50, 0), (7, 51, 0), (8, 50, 0), (8, 51, 0)");
    dialogos.EsperarMensagem("Não existe itens para serem enviados aos fornecedores", 1);
    TMovCot* f = Abrir();
    if (!f) return nullptr;
    EXPECT_TRUE(f->pReq->isVisible());
    EXPECT_EQ(f->pReq->title(), QStringLiteral("Importando Cotação de Fornecedores"));
    EXPECT_EQ(f->tcotSel->RecordCount(), 2);
    EXPECT_TRUE(f->vImportando);
    EXPECT_TRUE(QDir().mkpath(pasta->Arquivo(QStringLiteral("Fornecedor"))));
    return f;
  }
  static QString TituloResposta(const char* fornecedor) {
    return QStringLiteral(R"(["Cotação Loja"], ["Fornecedor: %1"], ["Produtos - Descrição", "Unidade", "Quantidade", "Valor"], )")
        .arg(QString::fromUtf8(fornecedor));
  }
  static void RespostaCasa(const QString& arquivo) {
    FazerRespostaCotacao("xlsx", arquivo,
                         "[" + TituloResposta("Casa do Cano") +
                             R"(["Cano", "UN", "4", 2.5], ["Luva -- rosca", "PC", "3,5", "1,80"], ["Parafuso", "UN", "9", 0.1]])");
  }
  static void RespostaHidro(const QString& arquivo) {
    FazerRespostaCotacao("xls", arquivo, "[" + TituloResposta("Hidro Sul") + R"(["Luva", "PC", "3,5", 1.7], ["Cano", "UN", 4, "2,40"]])");
  }
  // The answer chosen in the file chooser; trecho: the one message expected.
  void Importar(TMovCot* f, const QString& arquivo, const char* trecho) {
    dialogos.EsperarArquivo("*.xls;*.xlsx", {arquivo}).EsperarMensagem(QString::fromUtf8(trecho), 1);
    f->findChild<QAction*>("ImportarFornecedorCotado1")->trigger();
  }
  // "qua:QuaCot:ValUni1:ValUni2:DesIte:CodIteCot:Sel" of the grid's row.
  static QString LinhaCotada(TMovCot* f, const char* mat) {
    TabelaMemoria& t = *f->cotacao->tCot;
    if (!t.Locate("Mat", mat)) return QString("-");
    return QStringList{t.FieldByName("qua")->AsCurrency().TextoSimples(), t.FieldByName("QuaCot")->AsCurrency().TextoSimples(),
                       t.FieldByName("ValUni1")->AsCurrency().TextoSimples(), t.FieldByName("ValUni2")->AsCurrency().TextoSimples(),
                       t.FieldByName("DesIte")->AsString(), t.FieldByName("CodIteCot")->AsString(), t.FieldByName("Sel")->AsString()}
        .join(':');
  }

  DialogosRoteiro dialogos;
  TransferenciasCurl curl_{CertificadoLocal().certificado};
  RedeLigadaCotacao rede_;

private:
  TransferenciasInternet* anteriorT_ = nullptr;
  ServicosRede* anteriorR_ = nullptr;
  tRegCli regCli_;
};

TEST_F(EnvioCotacaoForm, RecusadoSemTresFornecedoresComEmail) {
  SmtpFalso smtp("comprador@loja.com.br", "senha-compras");
  ContaNoFalso(smtp.Porta());
  struct Caso {
    QList<int> fornecedores;
    const char* texto;
  };
  const Caso casos[] = {
      {{7, 8}, "no mínimo 3 fornecederos selecionados"},
      {{7, 8, 9, 11}, "Verifique se os fornecedores selecionados estão com o e-mail cadastrado"},
      {{7, 11, 8, 9}, "no mínimo 3 fornecederos selecionados"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    TMovCot* f = Cotado(c.fornecedores);
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->EnviarEmailFornecedores1->isEnabled());
    dialogos.EsperarMensagem(c.texto, 1);
    f->EnviarEmailFornecedores1->trigger();
    EXPECT_EQ(f->cotacao->tCot->RecordCount(), 3);
    delete f;
  }
  EXPECT_EQ(smtp.Recebidas(), 0);
  EXPECT_EQ(Texto("select count(*) from cotger"), "0");
  EXPECT_EQ(Texto("select count(*) from itecot where envcot = 1"), "0");
}

TEST_F(EnvioCotacaoForm, TresFornecedoresRecebemSuasPlanilhas) {
  SmtpFalso smtp("comprador@loja.com.br", "senha-compras");
  ContaNoFalso(smtp.Porta());
  TMovCot* f = Cotado({7, 8, 9});
  ASSERT_TRUE(f);
  dialogos.EsperarMensagem("Cotação enviada aos fornecedores selecionados", 1);
  f->EnviarEmailFornecedores1->trigger();
  ASSERT_EQ(smtp.Recebidas(), 3);
  const char* enderecos[] = {"casa@cano.com.br", "vendas@hidrosul.com.br", "tubos@rio.com.br"};
  const char* planilhas[] = {"Cotacao_Casa do Cano_ObraNorte.xlsx", "Cotacao_Hidro Sul_ObraNorte.xlsx",
                             "Cotacao_Tubos Rio_ObraNorte.xlsx"};
  for (int i = 0; i < 3; ++i) {
    const QJsonObject m = smtp.Mensagem(i + 1);
    EXPECT_EQ(m["assunto"].toString(), "Cotação de Produtos");
    EXPECT_EQ(m["nome"].toString(), "Cotação");
    EXPECT_EQ(m["remetente"].toString(), "cotacao@loja.com.br");
    EXPECT_EQ(m["para"].toArray(), QJsonArray({enderecos[i]}));
    EXPECT_EQ(m["corpo"].toString().trimmed(), "Cotação de produtos");
    EXPECT_EQ(m["anexos"].toArray(), QJsonArray({planilhas[i]}));
    EXPECT_TRUE(smtp.Anexo(i + 1, 1).startsWith("PK"));
    EXPECT_TRUE(QFileInfo::exists(pasta->Arquivo(QStringLiteral("Fornecedor/") + planilhas[i])));
  }
  // One sending, every item in it, every supplier reached for each item.
  EXPECT_EQ(Texto("select count(*) || ' ' || min(dat)::text || ' ' || min(trim(hor)) from cotger"), "1 2026-06-30 10:00:00");
  EXPECT_EQ(Texto("select string_agg(coditecot::text, ',' order by coditecot) from itecotger"), "100,101,102");
  EXPECT_EQ(Texto("select count(*) || ' ' || sum(valite) from forcotger"), "9 0");
  EXPECT_EQ(Texto("select string_agg(cod || ':' || envcot || envreqcom, ' ' order by cod) from itecot"), "100:10 101:10 102:11");
  EXPECT_EQ(Texto("select string_agg(codmov || ':' || ope, ' ' order by codmov, cod) from log where tipmov = 'Cotacao'"),
            "100:Envio Forn 101:Envio Forn 102:Envio Forn 102:Gerou Orde");
  // Everything sent: the form is empty again.
  EXPECT_TRUE(f->cotacao->tCot->IsEmpty());
  EXPECT_TRUE(f->cotacao->tFor->IsEmpty());
}

// With the reasons required, each is asked once, after the messages went
// and before the sending is recorded; every item's row keeps it.
TEST_F(EnvioCotacaoForm, MotivosDoEnvioPedidosAntesDeGravar) {
  Executar("insert into conlog values ('Cotacao', 'Envio Forn'), ('Cotacao', 'Gerou Orde')");
  SmtpFalso smtp("comprador@loja.com.br", "senha-compras");
  ContaNoFalso(smtp.Porta());
  TMovCot* f = Cotado({7, 8, 9});
  ASSERT_TRUE(f);
  dialogos.EsperarValor("Digite o Motivo da Operação: Envio Forn.", 1, "urgente")
      .EsperarValor("Digite o Motivo da Operação: Gerou Orde.", 1, "estoque cobre")
      .EsperarMensagem("Cotação enviada aos fornecedores selecionados", 1);
  f->EnviarEmailFornecedores1->trigger();
  EXPECT_EQ(smtp.Recebidas(), 3);
  EXPECT_EQ(Texto("select string_agg(codmov || ':' || mot, ' ' order by codmov, cod) from log where tipmov = 'Cotacao'"),
            "100:urgente 101:urgente 102:urgente 102:estoque cobre");
}

TEST_F(EnvioCotacaoForm, SegundoEnvioFalhaSoOPrimeiroRegistrado) {
  SmtpFalso smtp("comprador@loja.com.br", "senha-compras", {"--recusar", "hidrosul"});
  ContaNoFalso(smtp.Porta());
  TMovCot* f = Cotado({7, 8, 9});
  ASSERT_TRUE(f);
  dialogos.EsperarMensagem("Fornecedores que não receberam a cotação: Hidro Sul, Tubos Rio", 1);
  f->EnviarEmailFornecedores1->trigger();
  EXPECT_EQ(smtp.Recebidas(), 1);
  EXPECT_EQ(Texto("select string_agg(distinct codfor::text, ',') from forcotger"), "7");
  EXPECT_EQ(Texto("select count(*) from forcotger"), "3");
  EXPECT_EQ(Texto("select string_agg(cod || ':' || envcot || envreqcom, ' ' order by cod) from itecot"), "100:10 101:10 102:11");
}

TEST_F(EnvioCotacaoForm, RespostasPreenchemDuasColunas) {
  TMovCot* f = AguardandoRespostas();
  ASSERT_TRUE(f);
  const QString casa = pasta->Arquivo(QStringLiteral("Fornecedor/Cotacao_Casa.xlsx"));
  const QString hidro = pasta->Arquivo(QStringLiteral("Fornecedor/Cotacao_Hidro.xls"));
  RespostaCasa(casa);
  RespostaHidro(hidro);
  Importar(f, casa, "Cotação importada");
  Importar(f, hidro, "Cotação importada");

  TabelaMemoria& t = *f->cotacao->tCot;
  auto linha = [f](const char* mat) { return LinhaCotada(f, mat); };
  EXPECT_EQ(t.RecordCount(), 2);
  EXPECT_EQ(linha("Cano"), "4:4:2.5:2.4::100:True");
  EXPECT_EQ(linha("Luva"), "3.5:3.5:1.8:1.7:rosca:101:True");
  // Two suppliers: no winner is proposed.
  EXPECT_EQ(f->cotacao->tFor->RecordCount(), 2);
  EXPECT_FALSE(f->cotacao->tFor->Locate("Sel", true));
  EXPECT_EQ(f->eArq->text(), casa + ";" + hidro + ";");
  EXPECT_EQ(Texto("select string_agg(codfor || '/' || coditecotger || '=' || valite::float8, ' ' order by codfor, coditecotger) "
                  "from forcotger"),
            "7/50=2.5 7/51=1.8 8/50=2.4 8/51=1.7");
  EXPECT_EQ(Texto("select string_agg(cod || ':' || coalesce(datultcot::text, '-'), ' ' order by cod) from mercador"),
            "1:2026-06-01 2:2026-06-01 3:-");

  // The same supplier answering again: the prices recorded first stay.
  FazerRespostaCotacao("xlsx", casa, "[" + TituloResposta("Casa do Cano") + R"(["Cano", "UN", "4", 9.99]])");
  Importar(f, casa, "Cotação importada");
  EXPECT_EQ(linha("Cano"), "4:4:2.5:2.4::100:True");
  EXPECT_EQ(Texto("select valite::float8::text from forcotger where codfor = 7 and coditecotger = 50"), "2.5");
  EXPECT_EQ(f->cotacao->tFor->RecordCount(), 2);
}

// The database refuses to record the second supplier's prices: only the
// error is shown, and the grid, its suppliers, the recorded prices and the
// list of imported files stay as the first answer left them.
TEST_F(EnvioCotacaoForm, RespostaRecusadaPeloBancoNaoMudaAGrade) {
  TMovCot* f = AguardandoRespostas();
  ASSERT_TRUE(f);
  const QString casa = pasta->Arquivo(QStringLiteral("Fornecedor/Cotacao_Casa.xlsx"));
  const QString hidro = pasta->Arquivo(QStringLiteral("Fornecedor/Cotacao_Hidro.xls"));
  RespostaCasa(casa);
  RespostaHidro(hidro);
  Importar(f, casa, "Cotação importada");
  Executar("create function recusa_preco() returns trigger language plpgsql as $$ begin "
           "if new.codfor = 8 then raise exception 'preço recusado'; end if; return new; end $$");
  Executar("create trigger recusa_preco before update on forcotger for each row execute function recusa_preco()");
  Importar(f, hidro, "preço recusado");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(f->cotacao->tCot->RecordCount(), 2);
  EXPECT_EQ(LinhaCotada(f, "Cano"), "4:4:2.5:0::100:True");
  EXPECT_EQ(LinhaCotada(f, "Luva"), "3.5:3.5:1.8:0:rosca:101:True");
  EXPECT_EQ(f->cotacao->tFor->RecordCount(), 1);
  EXPECT_EQ(f->eArq->text(), casa + ";");
  EXPECT_EQ(Texto("select string_agg(codfor || '/' || coditecotger || '=' || valite::float8, ' ' order by codfor, coditecotger) "
                  "from forcotger"),
            "7/50=2.5 7/51=1.8 8/50=0 8/51=0");
}

}  // namespace
