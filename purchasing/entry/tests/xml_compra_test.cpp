// test-label: gui
// "Importar XML" of the purchase form opened from "Comercial > Compras",
// over a supplier's NF-e file (fixed, valid against the official schema):
// the supplier, the header with its key and instalments, the items in our
// unit with their stock and tax rows, the questions asked before anything
// is written, the purchase order received, and the automatic matching.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "purchasing/entry/produto_xml_compra.h"
#include "purchasing/entry/tests/compra_menu_teste.h"
#include "testsupport/outra_estacao.h"

namespace {

const QString kNota6601 = QStringLiteral("compra_6601-nfe.xml");
const QString kConcluidaXml = QStringLiteral("O xml foi importado.");
const QString kParcialXml = QStringLiteral("Alguns itens não foram importados");
const QString kFalhouXml = QStringLiteral("Não foi possível realizar a importação do xml.");

QString FixturaXmlCompra(const QString& nome) {
  return PastaTeste::Fontes() + QStringLiteral("/purchasing/entry/tests/dados/") + nome;
}

// The link panel answered: the product's reference (and the codes), or
// cancelled.
std::function<int(QWidget&)> VinculoXmlCompra(const QString& referencia, int resultado = 1,
                                              const QStringList& csts = {}) {
  return [=](QWidget& w) {
    const char* nomes[] = {"eCodMer", "eCodTriIcm", "eCodSitTriIpi", "eCodTriPisCof"};
    const QStringList valores = QStringList{referencia} + csts;
    for (int i = 0; i < valores.size() && i < 4; ++i) {
      auto* e = w.findChild<tEditFind*>(QLatin1String(nomes[i]));
      if (!e) ADD_FAILURE() << nomes[i];
      else e->EditCodigo()->setText(valores[i]);
    }
    return resultado;
  };
}

class XmlCompra : public CompraMenuTeste {
protected:
  void SetUp() override {
    CompraMenuTeste::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into pais (cod, pai) values (1058, 'BRASIL');"
             "insert into cidade (cod, cid, uf, codibg, codpai) values (40, 'Campinas', 'SP', 3509502, 1058), "
             "(41, 'Jundiaí', 'SP', 3525904, 1058);"
             "insert into imposto (cod, imp, ope) values (1, 'ICMS', ''), (2, 'ICMSSUB', 'C'), (3, 'IPI', 'C'), "
             "(4, 'PIS', ''), (5, 'COFINS', '');"
             "insert into mercador (cod, codbar, mer, uni, unicom, fatconuni, ncm, codean) values "
             "(11, 'PAR-001', 'Parafuso', 'UN', 'CX', 12, '7318.15.00', null), "
             "(12, 'FUR-001', 'Furadeira', 'UN', null, null, null, '7891234567895'), "
             "(13, 'LAM-001', 'Lâmpada', 'UN', null, null, '8539.50.00', null);"
             "insert into iteest (codest, codmer, estest, estatu) select 3, g, 100, 100 from generate_series(11, 13) g");
    arquivos = pasta->Arquivo("xml");
    ASSERT_TRUE(QDir().mkpath(arquivos));
  }
  // The supplier of the file already registered, with its three links.
  void FornecedorConhecido() {
    Preparar("insert into forneced (cod, raz, fan, cgc, codcid, ins) values (7, 'Alfa Antiga', 'Alfa', "
             "'11.444.777/0001-61', 41, '1');"
             "insert into merfor (codfor, codmer, ref, codsittriicm, codsittriipi, codsittripiscof) values "
             "(7, 11, 'F-CX', 0, 50, 1), (7, 12, 'F-RED', 20, 53, 1), (7, 13, 'F-UN', 0, 53, 1)");
  }
  QString Copia(const QString& nome = {}) {
    const QString destino = QDir(arquivos).filePath(nome.isEmpty() ? kNota6601 : nome);
    QFile::remove(destino);
    EXPECT_TRUE(QFile::copy(FixturaXmlCompra(kNota6601), destino));
    return destino;
  }
  // The files the chooser will give (the first dialog of the command).
  void Escolher(const QStringList& lista) { dialogos.EsperarArquivo(QString(), lista); }
  // The command as the user runs it from the menu.
  tcadPedEnt* Importar(int codOrdCom = 0) {
    tcadPedEnt* f = Abrir();
    if (!f) {
      ADD_FAILURE() << "form";
      return nullptr;
    }
    f->CodOrdCom = codOrdCom;
    Comando(*f, "ImportarXML1");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    return f;
  }
  // What was written: purchases, instalments, items, tax rows, suppliers.
  QString Contagens() {
    return Texto("select (select count(*) from pedent) || ' ' || (select count(*) from parped) || ' ' || "
                 "(select count(*) from itepeden) || ' ' || (select count(*) from imppeden) || ' ' || "
                 "(select count(*) from forneced)");
  }
  // "product qua val" of the purchase's items.
  QString Itens() {
    return Texto("select coalesce(string_agg(codmer || ' ' || qua::numeric(12,2) || ' ' || val::numeric(12,2), ', ' "
                 "order by cod), '') from itepeden");
  }
  // The item's tax rows: "imp bascal porbascal ali valimp cst".
  QString Impostos(int codMer) {
    return Texto(
        "select coalesce(string_agg(i.imp || ' ' || n.bascal::numeric(12,2) || ' ' || trim(n.porbascal) || ' ' || "
        "n.ali::numeric(12,2) || ' ' || n.valimp::numeric(12,2) || ' ' || coalesce(n.codsittri::text, '-'), ', ' "
        "order by n.codimp), '') from imppeden n join imposto i on i.cod = n.codimp "
        "join itepeden t on t.cod = n.coditepedent where t.codmer = " +
        QString::number(codMer));
  }

  QString arquivos;
};

TEST_F(XmlCompra, FixturaEhNFeValidaNoEsquemaOficial) {
  QProcess xmllint;
  xmllint.start(QStringLiteral("xmllint"),
                {QStringLiteral("--noout"), QStringLiteral("--schema"),
                 PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas/procNFe_v4.00.xsd"),
                 FixturaXmlCompra(kNota6601)});
  ASSERT_TRUE(xmllint.waitForFinished(60000));
  EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

TEST_F(XmlCompra, FornecedorConhecidoGeraCompraComParcelasItensEstoqueEImpostos) {
  FornecedorConhecido();
  const QString arquivo = Copia();
  Escolher({arquivo});
  dialogos.EsperarMensagem(kConcluidaXml, 1);
  tcadPedEnt* f = Importar();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->ComImp);

  EXPECT_EQ(Texto("select raz || '|' || codcid || '|' || rua || '|' || cep || '|' || fon from forneced where cod = 7"),
            "DISTRIBUIDORA ALFA LTDA|40|RUA DAS INDUSTRIAS, 250 - GALPAO 3|13010000|1932323232");
  EXPECT_EQ(Texto("select codfor || '|' || trim(numnot) || '|' || trim(numped) || '|' || dat || '|' || "
                  "valdes::numeric(12,2) || '|' || valbru::numeric(12,2) || '|' || valimp::numeric(12,2) || '|' || "
                  "chaace from pedent"),
            "7|6601|6601|2026-06-10|5.00|355.00|24.00|35260611444777000161550010000066011123456785");
  EXPECT_EQ(Texto("select string_agg(tip || ' ' || dat || ' ' || val::numeric(12,2), ', ' order by dat) from parped"),
            "C 2026-07-10 124.00, C 2026-08-10 125.00, C 2026-09-10 125.00");
  // "CXA" is compared as "CX", our conversion unit of 12; "un" as "UN".
  EXPECT_EQ(Itens(), "11 24.00 10.00, 12 10.00 10.00, 13 3.00 5.00");
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || estest::float8, ' ' order by codmer) from iteest"),
            "11:124 12:110 13:103");
  EXPECT_EQ(Impostos(11), "ICMS 240.00 100 18.00 43.20 0, IPI 240.00 100 10.00 24.00 50, "
                          "PIS 240.00 100 1.65 0.00 1, COFINS 240.00 100 7.60 0.00 1");
  // A reduced base keeps the item's whole value and the share taken.
  EXPECT_EQ(Impostos(12).section(", ", 0, 0), "ICMS 100.00 60 12.00 7.20 20");
  EXPECT_EQ(Texto("select ncm from mercador where cod = 12"), "8467.21.00");
  EXPECT_FALSE(QFile::exists(arquivo));
  EXPECT_TRUE(QFile::exists(QDir(arquivos).filePath("Imp-" + kNota6601)));
  EXPECT_EQ(f->p->FieldByName(QStringLiteral("NumNot"))->AsString().trimmed(), "6601");
}

// A file named "Imp..." keeps its name; with the invoicing module off no
// tax row is written and no code is asked for.
TEST_F(XmlCompra, ArquivoImpMantemNomeESemModuloFiscalNaoHaImpostos) {
  (*modulos)->NotaFiscal = false;
  FornecedorConhecido();
  Preparar("update merfor set codsittriicm = null");
  const QString arquivo = Copia("Imp_6601.xml");
  Escolher({arquivo});
  dialogos.EsperarMensagem(kConcluidaXml, 1);
  Importar();
  EXPECT_TRUE(QFile::exists(arquivo));
  EXPECT_EQ(Contagens(), "1 3 3 0 1");
  EXPECT_EQ(Texto("select valimp::numeric(12,2)::text from pedent"), "0.00");
}

// Simples Nacional: no ICMS row, and a link without codes asks nothing.
TEST_F(XmlCompra, SimplesNacionalSemIcmsESemPerguntaDeCst) {
  Regime(1);
  FornecedorConhecido();
  Preparar("update merfor set codsittriicm = null where ref = 'F-UN'");
  Escolher({Copia()});
  dialogos.EsperarMensagem(kConcluidaXml, 1);
  Importar();
  EXPECT_EQ(Texto("select count(*) from imppeden n join imposto i on i.cod = n.codimp where i.imp = 'ICMS'"), "0");
  EXPECT_EQ(Texto("select count(*) from itepeden"), "3");
}

// A link without codes asks for them; cancelled, the item is left out whole
// (no row, no stock, no taxes) and the rest comes in.
TEST_F(XmlCompra, CstCanceladoDeixaOItemInteiroDeFora) {
  FornecedorConhecido();
  Preparar("update merfor set codsittriipi = null where ref = 'F-UN'");
  Escolher({Copia()});
  dialogos.EsperarMensagem(QStringLiteral("não contém CST vinculado"), 1);
  dialogos.EsperarModal("fCliFor", VinculoXmlCompra(QStringLiteral("LAM-001"), 2));
  dialogos.EsperarMensagem(kParcialXml, 1);
  Importar();
  EXPECT_EQ(Itens(), "11 24.00 10.00, 12 10.00 10.00");
  EXPECT_EQ(Texto("select estest::float8 from iteest where codmer = 13"), "100");
}

// The duplicate question waits with no transaction open; "Não" writes
// nothing.
TEST_F(XmlCompra, DuplicadaRecusadaNaoGravaNadaESemTransacaoDuranteAPergunta) {
  FornecedorConhecido();
  Preparar("insert into pedent (cod, codfor, numnot, bai) values (50, 7, '6601', 0)");
  const QString antes = Contagens();
  Escolher({Copia()});
  dialogos.EsperarMensagem(QStringLiteral("Deseja importar novamente?"), 2,
                           [this] { EXPECT_FALSE(conexao->InTransaction()); });
  dialogos.EsperarMensagem(kFalhouXml, 1);
  tcadPedEnt* f = Importar();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->ComImp);
  EXPECT_EQ(Contagens(), antes);
  EXPECT_EQ(Texto("select raz from forneced where cod = 7"), "Alfa Antiga");
  EXPECT_TRUE(QFile::exists(QDir(arquivos).filePath(kNota6601)));
}

// The stock of the third item refuses: nothing of the document stays.
TEST_F(XmlCompra, FalhaDeEstoqueNoTerceiroItemNaoDeixaNada) {
  FornecedorConhecido();
  conexao->ExecSQL("create function recusa_estoque_xml() returns trigger language plpgsql as $$ begin "
                   "if new.codmer = 13 then raise exception 'estoque bloqueado'; end if; return new; end $$");
  conexao->ExecSQL("create trigger recusa before update on iteest for each row execute function recusa_estoque_xml()");
  const QString antes = Contagens();
  Escolher({Copia()});
  dialogos.EsperarMensagem(QStringLiteral("estoque bloqueado"), 1);
  dialogos.EsperarMensagem(kFalhouXml, 1);
  Importar();
  EXPECT_EQ(Contagens(), antes);
  EXPECT_EQ(Texto("select string_agg(estest::float8::text, ' ' order by codmer) from iteest"), "100 100 100");
  EXPECT_EQ(Texto("select raz from forneced where cod = 7"), "Alfa Antiga");
}

// The file's third item goes in as product 10, below the first item's 11.
// A sale at another workstation has moved product 10 and goes on to move
// 11 while the purchase posts: taking its rows in the file's order the
// purchase would hold 11 and wait on 10, and the two would deadlock.  In
// product order the purchase waits on 10, the sale moves 11 and commits,
// the purchase then finishes: the stock is what both documents say.
TEST_F(XmlCompra, UmaCompraEUmaVendaNosMesmosProdutosEsperamUmaPelaOutra) {
  FornecedorConhecido();
  Preparar("insert into mercador (cod, codbar, mer, uni, ncm) values (10, 'LAM-000', 'Lâmpada', 'UN', '8539.50.00');"
           "insert into iteest (codest, codmer, estest, estatu) values (3, 10, 100, 100);"
           "update merfor set codmer = 10 where ref = 'F-UN'");
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update iteest set estest = estest - 5 where codest = 3 and codmer = 10");
  Escolher({Copia()});
  dialogos.EsperarMensagem(kConcluidaXml, 1);
  EXPECT_TRUE(ConfirmarOutraNaEspera(
      *outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { Importar(); },
      [&] { outra->ExecSQL("update iteest set estest = estest - 7 where codest = 3 and codmer = 11"); }));
  EXPECT_EQ(Itens(), "11 24.00 10.00, 12 10.00 10.00, 10 3.00 5.00");
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || estest::float8, ' ' order by codmer) from iteest"),
            "10:98 11:117 12:110 13:100");
}

// Two workstations enter the same file of a supplier not yet registered:
// the other one, ahead, holds the supplier's CNPJ while it registers the
// supplier and the purchase.  This one waits on it and, once it commits,
// finds the purchase entered: one supplier, one purchase, nothing written
// here.
TEST_F(XmlCompra, MesmoXmlDeFornecedorNovoEmDuasEstacoesEntraUmaVez) {
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("select pg_advisory_xact_lock(hashtext('forneced.cgc.11.444.777/0001-61'))");
  outra->ExecSQL("insert into forneced (cod, raz, cgc, codcid) values (7, 'DISTRIBUIDORA ALFA LTDA', "
                 "'11.444.777/0001-61', 40)");
  outra->ExecSQL("insert into pedent (codfor, numnot, numped, bai) values (7, '6601', '6601', 0)");
  const QStringList csts{"0", "50", "1"};
  Escolher({Copia()});
  for (const char* ref : {"PAR-001", "FUR-001", "LAM-001"})
    dialogos.EsperarModal("fCliFor", VinculoXmlCompra(QString::fromLatin1(ref), 1, csts));
  dialogos.EsperarMensagem(QStringLiteral("A compra foi importada em outra estação."), 1);
  dialogos.EsperarMensagem(kFalhouXml, 1);
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { Importar(); }));
  EXPECT_EQ(Contagens(), "1 0 0 0 1");
  EXPECT_EQ(Texto("select string_agg(estest::float8::text, ' ' order by codmer) from iteest"), "100 100 100");
}

// A new CNPJ: the supplier registered with its IBGE city, each code linked
// in the dialog (a reference of no product refused) and the links written
// with the purchase.
TEST_F(XmlCompra, FornecedorNovoComVinculosEscolhidosNoDialogo) {
  const QStringList csts{"0", "50", "1"};
  Escolher({Copia()});
  dialogos.EsperarModal("fCliFor", VinculoXmlCompra(QStringLiteral("PAR-001"), 1, csts));
  dialogos.EsperarModal("fCliFor", VinculoXmlCompra(QStringLiteral("NAO-EXISTE"), 1, csts));
  dialogos.EsperarMensagem(QStringLiteral("Produto não encontrado"), 1);   // refused reference
  dialogos.EsperarMensagem(QStringLiteral("não foi encontrado para nenhum fornecedor"), 1);
  dialogos.EsperarModal("fCliFor", VinculoXmlCompra(QStringLiteral("LAM-001"), 1, csts));
  dialogos.EsperarMensagem(kParcialXml, 1);
  Importar();
  EXPECT_EQ(Texto("select cgc || '|' || codcid from forneced"), "11.444.777/0001-61|40");
  EXPECT_EQ(Itens(), "11 24.00 10.00, 13 3.00 5.00");
  EXPECT_EQ(Texto("select string_agg(trim(ref) || '>' || codmer, ' ' order by ref) from merfor"),
            "F-CX>11 F-UN>13");
}

// Receiving an order: another supplier is refused with nothing written; the
// order's own supplier brings its items in, a product outside the order is
// left out, and the order items' received quantity grows.
TEST_F(XmlCompra, OrdemDeCompraConfereFornecedorEItens) {
  FornecedorConhecido();
  Preparar("insert into forneced (cod, raz, cgc) values (8, 'Outro', '22.333.444/0001-55');"
           "insert into ordcom (cod, codfor, temcom, valbru) values (3, 8, 0, 0), (4, 7, 0, 0);"
           "insert into iteordcom (cod, codordcom, codmer, quaped, quaent, val) values "
           "(30, 4, 11, 24, 0, 10), (31, 4, 12, 10, 2, 10)");
  const QString antes = Contagens();
  Escolher({Copia()});
  dialogos.EsperarMensagem(QStringLiteral("Fornecedor da ordem de compra diferente do fornecedor do Xml."), 1);
  dialogos.EsperarMensagem(kFalhouXml, 1);
  tcadPedEnt* f = Importar(3);
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->ComImp);
  EXPECT_EQ(Contagens(), antes);

  Escolher({Copia()});
  dialogos.EsperarMensagem(QStringLiteral("Item nao encontrado na ordem de compra"), 1);
  dialogos.EsperarMensagem(kParcialXml, 1);
  f->CodOrdCom = 4;
  Comando(*f, "ImportarXML1");
  EXPECT_TRUE(f->ComImp);
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || coditeordcom, ' ' order by cod) from itepeden"), "11:30 12:31");
  EXPECT_EQ(Texto("select string_agg(quaent::float8::text, ' ' order by cod) from iteordcom"), "24 12");
  EXPECT_EQ(Texto("select codordcom from pedent"), "4");
}

// "Editar Vinculação do Produto com o Fornecedor" on the current item: the
// link moves to the product chosen with its codes; an item without a link
// is refused.
TEST_F(XmlCompra, EditarVinculacaoCorrigeOVinculoDoItem) {
  FornecedorConhecido();
  Preparar("delete from merfor where ref = 'F-RED';"
           "insert into pedent (cod, codfor, dat, bai) values (20, 7, current_date, 0), (21, 7, current_date, 0);"
           "insert into itepeden (codped, codmer, qua, val) values (20, 11, 1, 1), (21, 12, 1, 1)");
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate(QStringLiteral("cod"), 20));
  dialogos.EsperarModal("fCliFor", [](QWidget& w) {
    auto* produto = w.findChild<tEditFind*>(QStringLiteral("eCodMer"));
    EXPECT_EQ(produto->EditCodigo()->text(), "PAR-001");
    return VinculoXmlCompra(QStringLiteral("LAM-001"), 1, {"10", "53", "1"})(w);
  });
  dialogos.EsperarMensagem(QStringLiteral("Alteração concluída."), 1);
  Comando(*f, "EditarVinculacao1");
  EXPECT_EQ(Texto("select codmer || ' ' || trim(ref) || ' ' || codsittriicm || ' ' || codsittriipi from merfor "
                  "where ref = 'F-CX'"),
            "13 F-CX 10 53");
  ASSERT_TRUE(f->p->Locate(QStringLiteral("cod"), 21));
  dialogos.EsperarMensagem(QStringLiteral("O produto selecionado não está vinculado com o fornecedor."), 1);
  Comando(*f, "EditarVinculacao1");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST(ReferenciaLivreXml, PrimeiraReferenciaNaoUsadaNaOrdemDasLetras) {
  QSet<QString> usadas{"X"};
  EXPECT_EQ(ReferenciaLivreXml("X", {}), "X");
  EXPECT_EQ(ReferenciaLivreXml("x", usadas), "xA");
  for (char c = 'A'; c <= 'Z'; ++c) usadas.insert(QStringLiteral("X") + QLatin1Char(c));
  EXPECT_EQ(ReferenciaLivreXml("X", usadas), "XAA");
  usadas.insert("XAA");
  EXPECT_EQ(ReferenciaLivreXml("X", usadas), "XBA");
}

// With "VinAutProXml" on, no dialog: the EAN finds the product; an item
// without EAN whose code is no reference becomes a new product (its
// reference the first free one) with a stock row, and the links are made.
TEST_F(XmlCompra, VinculacaoAutomaticaPorEanECadastroDeProduto) {
  Regime(1);
  Preparar("insert into config (con, val) values ('VinAutProXml', '1');"
           "insert into mercador (cod, codbar, mer, uni) values (20, 'F-CX', 'Outro', 'UN')");
  Escolher({Copia()});
  dialogos.EsperarMensagem(QStringLiteral("Erro ao importar"), 1);   // F-CX is UN here, the file says CX
  dialogos.EsperarMensagem(kParcialXml, 1);
  Importar();
  EXPECT_EQ(Texto("select string_agg(trim(m.codbar) || '>' || f.codmer, ' ' order by f.ref) from merfor f "
                  "join mercador m on m.cod = f.codmer"),
            "F-CX>20 FUR-001>12 F-UN>" + Texto("select cod from mercador where codbar = 'F-UN'"));
  EXPECT_EQ(Texto("select trim(mer) || '|' || uni || '|' || ncm || '|' || codclafis || '|' || codsecmer || '|' || "
                  "codorimer from mercador where codbar = 'F-UN'"),
            "LAMPADA LED|un|8539.50.00|01|1|0");
  EXPECT_EQ(Itens().count(','), 1);
  EXPECT_EQ(Texto("select count(*) from iteest where codmer = (select cod from mercador where codbar = 'F-UN')"), "1");
}

}  // namespace
