// test-label: db
// The product register as a person uses it: each register lists its own
// sections, the size and colour grids are written only while editing, a
// product with sizes and colours posts all its variants, and the sale value
// follows the cost and the margin.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QComboBox>
#include <QTableWidget>
#include <QCoreApplication>
#include <QListWidget>
#include <QPicture>
#include <QPointer>
#include <QRegularExpression>
#include <QPushButton>

#include "business/secoes.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid.h"
#include "masterdata/prices/registro.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/movcodbarlinha.h"
#include "masterdata/products/movinspadmer.h"
#include "masterdata/products/operacoes_cadmer.h"
#include "masterdata/prices/movimptabpre.h"
#include "reports/engine/rsof1.h"
#include "testsupport/saida_gravada.h"
#include "masterdata/products/registro.h"
#include "masterdata/products/tests/banco_produtos.h"

namespace {

class CadMerForm : public BancoProdutos {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosProdutos();
    RegistrarFormulariosPrecos();
    auto& empresa = RegCli.Cadastro[EmpresaAtual];
    empresaAnterior = empresa;
    empresa.CadMer_Padrao = empresa.CadMer_Tamanho = empresa.Vendas = true;
    secoesAnteriores = SecoesProdutoAcabado;
    Exec("insert into secmer (cod, secmer, tip) values (1, 'Confecção', 0), (2, 'Tecidos', 1)");
    Exec("insert into categori (cod, cat, codest) values (1, 'Matriz', 1)");
    Exec("insert into tabpre (cod, tabpre, porluc, insnovmer) values (1, 'Varejo', 25, 1)");
    CarregarTiposSecao();
  }
  void TearDown() override {
    delete form.data();
    RegCli.Cadastro[EmpresaAtual] = empresaAnterior;
    SecoesProdutoAcabado = secoesAnteriores;
    BancoProdutos::TearDown();
  }
  // The register as the menu opens it ("Produtos": M, "Insumos": I).
  tcadMer& Abrir(const char* merIns) {
    delete form.data();
    form = qobject_cast<tcadMer*>(CriarFormulario(QStringLiteral("tcadMer")));
    EXPECT_NE(form.data(), nullptr);
    form->setProperty("MerIns", QString::fromLatin1(merIns));
    form->Show();
    QCoreApplication::processEvents();
    return *form;
  }
  static QString Referencias(tcadMer& f) {
    QStringList r;
    for (f.p->First(); !f.p->Eof(); f.p->Next()) r << f.p->FieldByName("CodBar")->AsString().trimmed();
    return r.join(' ');
  }
  static void Acrescentar(TDataSet& t, const char* campo, const char* valor, const char* campo2 = nullptr,
                          int valor2 = 0) {
    t.Append();
    t.FieldByName(campo)->SetAsString(valor);
    if (campo2) t.FieldByName(campo2)->SetAsInteger(valor2);
    t.Post();
  }

  QPointer<tcadMer> form;
  tRegCliCad empresaAnterior;
  ListaSecoes secoesAnteriores{};
};

TEST_F(CadMerForm, CadaCadastroListaSuasSecoes) {
  Exec("insert into mercador (cod, codbar, mer, codsecmer, filtro, ativo) values (1, 'CAM', 'Camisa', 1, 0, 1), "
       "(2, 'CAM', 'Camisa', 1, 1, 1), (3, 'TEC', 'Tecido', 2, 0, 1), (4, 'VEL', 'Velha', 1, 0, 0)");
  tcadMer& produtos = Abrir("M");
  EXPECT_EQ(produtos.vMerIns, "CadMer");
  EXPECT_EQ(Referencias(produtos), "CAM");
  tcadMer& insumos = Abrir("I");
  EXPECT_EQ(insumos.vMerIns, "CadIns");
  EXPECT_EQ(Referencias(insumos), "TEC");
}

TEST_F(CadMerForm, GradesSoEditamComOProdutoEmEdicaoEPostamTodasAsVariantes) {
  tcadMer& f = Abrir("M");
  EXPECT_TRUE(f.DBGridTam->ReadOnly());
  EXPECT_TRUE(f.DBGridPad->ReadOnly());
  f.p->Append();
  EXPECT_FALSE(f.DBGridTam->ReadOnly());
  EXPECT_EQ(f.p->FieldByName("CodBar")->AsString().trimmed(), "100001") << "a referência proposta";
  f.p->FieldByName("CodBar")->SetAsString("CAM");
  f.p->FieldByName("Mer")->SetAsString("Camisa");
  f.p->FieldByName("ValCus")->SetAsString("80");
  Acrescentar(*f.tTam, "CodTam", "P", "Gra", 1);
  Acrescentar(*f.tTam, "CodTam", "M", "Gra", 1);
  Acrescentar(*f.tPadMer, "CodPad", "AZ");
  Acrescentar(*f.tPadMer, "CodPad", "BR");
  Acrescentar(*f.tPadMer, "CodPad", "VM");
  f.p->Post();
  QCoreApplication::processEvents();
  EXPECT_EQ(Texto("select count(*) || '/' || sum(case when filtro = 0 then 1 else 0 end) from mercador "
                  "where codbar = 'CAM'"),
            "6/1");
  EXPECT_EQ(Texto("select count(*) from iteest"), "6");
  EXPECT_EQ(Texto("select count(*) || '/' || max(valven)::text from itetabpr"), "6/100");
  EXPECT_TRUE(f.DBGridTam->ReadOnly());
  EXPECT_EQ(f.tTam->RecordCount(), 2);
  EXPECT_EQ(f.tPadMer->RecordCount(), 3);
}

TEST_F(CadMerForm, ValorDeVendaSegueOCustoEAMargem) {
  Exec("insert into mercador (cod, codbar, mer, codsecmer, filtro, ativo, valcus, valven) "
       "values (1, 'CAM', 'Camisa', 1, 0, 1, 50, 70)");
  Exec("insert into config (con, val) values ('LucSobValVen', '1')");
  tcadMer& f = Abrir("M");
  f.p->Edit();
  f.p->FieldByName("MarLuc")->SetAsString("30");
  f.p->FieldByName("ValCus")->SetAsString("100");
  EXPECT_EQ(f.p->FieldByName("ValVen")->AsCurrency().TextoSimples(), "142.8571");
  dialogos.EsperarMensagem("Esse valor tem que ser menor que 100", 1);
  f.p->FieldByName("MarLuc")->SetAsString("150");
  EXPECT_EQ(f.p->FieldByName("ValVen")->AsCurrency().TextoSimples(), "142.8571");
  f.p->Cancel();
}

// A reference CAM with three sizes: P (the visible row) and M in grade 2,
// G in grade 1, each costing 5.
const char* const kCamisaTresTamanhosCadMer =
    "insert into mercador (cod, codbar, mer, codsecmer, codtam, gra, filtro, ativo, valcus) values "
    "(1, 'CAM', 'Camisa', 1, 'P', 2, 0, 1, 5), (2, 'CAM', 'Camisa', 1, 'M', 2, 1, 1, 5), "
    "(3, 'CAM', 'Camisa', 1, 'G', 1, 1, 1, 5)";

struct CasoTrocaTamanho {
  const char* nome;
  bool vendaNoM;        // a sale item uses the M variant
  bool gNaReferencia;   // another workstation gave the reference a G meanwhile
  const char* mensagem; // the message expected, nullptr: none
  const char* tamanhos; // the reference's sizes after the post
};

TEST_F(CadMerForm, TamanhoTrocadoVoltaComVendaOuQuandoAReferenciaJaTemONovo) {
  const CasoTrocaTamanho casos[] = {
      {"venda usa M", true, false, "porém existe venda usando esse tamanho", "M P"},
      {"referência já tem G", false, true, nullptr, "G M P"},
      {"troca livre", false, false, nullptr, "G P"},
  };
  for (const CasoTrocaTamanho& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("delete from itepedsa");
    Exec("delete from mercador");
    Exec("insert into mercador (cod, codbar, mer, codsecmer, codtam, filtro, ativo) values "
         "(1, 'CAM', 'Camisa', 1, 'P', 0, 1), (2, 'CAM', 'Camisa', 1, 'M', 1, 1)");
    if (c.vendaNoM) Exec("insert into itepedsa (codped, codmer, quaven) values (1, 2, 1)");
    tcadMer& f = Abrir("M");
    f.p->Edit();
    ASSERT_TRUE(f.tTam->Locate("CodTam", "M"));
    f.tTam->Edit();
    f.tTam->FieldByName("CodTam")->SetAsString("g");
    f.tTam->Post();
    if (c.gNaReferencia)
      Exec("insert into mercador (cod, codbar, mer, codsecmer, codtam, filtro, ativo) values "
           "(3, 'CAM', 'Camisa', 1, 'G', 1, 1)");
    if (c.mensagem) dialogos.EsperarMensagem(c.mensagem, 1);
    f.p->Post();
    QCoreApplication::processEvents();
    EXPECT_EQ(Texto("select string_agg(codtam, ' ' order by codtam) from mercador where codbar = 'CAM'"), c.tamanhos);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
}

TEST_F(CadMerForm, CustoDeUmTamanhoVaiParaATodaASuaGrade) {
  Exec(kCamisaTresTamanhosCadMer);
  tcadMer& f = Abrir("M");
  EXPECT_TRUE(f.tTam->FieldByName("ValCus")->Visible) << "custo por tamanho";
  EXPECT_TRUE(f.findChild<QWidget*>("eValCus")->isHidden()) << "o custo do produto dá lugar ao dos tamanhos";
  f.p->Edit();
  ASSERT_TRUE(f.tTam->Locate("CodTam", "P"));
  f.tTam->Edit();
  f.tTam->FieldByName("ValCus")->SetAsString("10");
  f.tTam->Post();
  EXPECT_EQ(f.tTam->FieldByName("CodTam")->AsString().trimmed(), "P") << "a grade volta à linha editada";
  f.p->Post();
  QCoreApplication::processEvents();
  EXPECT_EQ(Texto("select string_agg(codtam || '=' || valcus::numeric(12, 2), ' ' order by codtam) from mercador"),
            "G=5.00 M=10.00 P=10.00");
}

// Each row written takes the formula over its own values: the own row and
// the variants, the sizes with their own cost included.
TEST_F(CadMerForm, CampoFixoCalculadoEmCadaVarianteGravada) {
  GravarValorIni("\\ini\\tabelas.ini", "mercador.CamposFixosCalculados", "PesBru", "mercador.ValCus*2");
  Exec(kCamisaTresTamanhosCadMer);
  Exec("select setval(pg_get_serial_sequence('mercador', 'cod'), 3)");
  tcadMer& f = Abrir("M");
  f.p->Edit();
  ASSERT_TRUE(f.tTam->Locate("CodTam", "P"));
  f.tTam->Edit();
  f.tTam->FieldByName("ValCus")->SetAsString("10");
  f.tTam->Post();
  f.p->Post();
  QCoreApplication::processEvents();
  EXPECT_EQ(Texto("select string_agg(codtam || '=' || pesbru::numeric(12, 2), ' ' order by codtam) from mercador"),
            "G=10.00 M=20.00 P=20.00");

  f.p->Append();
  f.p->FieldByName("CodBar")->SetAsString("CAL");
  f.p->FieldByName("Mer")->SetAsString("Calça");
  f.p->FieldByName("ValCus")->SetAsString("7.5");
  f.p->Post();
  QCoreApplication::processEvents();
  EXPECT_EQ(Texto("select string_agg(pesbru::numeric(12, 2)::text, ' ') from mercador where codbar = 'CAL'"), "15.00");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// A formula that cannot be computed refuses the post after the rollback:
// neither the product nor any variant, stock or price row is written.
TEST_F(CadMerForm, CampoFixoQueNaoCalculaRecusaAPostagemSemGravarNada) {
  GravarValorIni("\\ini\\tabelas.ini", "mercador.CamposFixosCalculados", "PesBru", "mercador.ValCus*(");
  Exec(kCamisaTresTamanhosCadMer);
  Exec("select setval(pg_get_serial_sequence('mercador', 'cod'), 3)");
  struct Caso {
    const char* nome;
    bool novo;
  } casos[] = {{"produto gravado", false}, {"produto novo com variantes", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    tcadMer& f = Abrir("M");
    if (c.novo) {
      f.p->Append();
      f.p->FieldByName("CodBar")->SetAsString("CAL");
      f.p->FieldByName("ValCus")->SetAsString("7");
      Acrescentar(*f.tTam, "CodTam", "P", "Gra", 1);
      Acrescentar(*f.tTam, "CodTam", "M", "Gra", 1);
    } else {
      f.p->Edit();
    }
    f.p->FieldByName("Mer")->SetAsString("Calça");
    dialogos.EsperarMensagem("Erro ao calcular valor de Campo", 1);
    EXPECT_ANY_THROW(f.p->Post());
    f.p->Cancel();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    ASSERT_FALSE(dialogos.Pedidos().empty());
    EXPECT_TRUE(dialogos.Pedidos().back().texto.startsWith("Campo PesBru|Mensagem:|")) << dialogos.Pedidos().back().texto.toStdString();
    EXPECT_EQ(Texto("select string_agg(codbar || ':' || mer || ':' || coalesce(pesbru::text, '-'), ' ' order by cod) "
                    "from mercador"),
              "CAM:Camisa:- CAM:Camisa:- CAM:Camisa:-");
    EXPECT_EQ(Texto("select count(*) from iteest"), "0");
    EXPECT_EQ(Texto("select count(*) from itetabpr"), "0");
  }
}

TEST_F(CadMerForm, ExcluirTamanhoSemMovimentoTornaVisivelOPrimeiroQueResta) {
  Exec(kCamisaTresTamanhosCadMer);
  Exec("insert into iteest (codest, codmer) values (1, 1), (1, 2)");
  Exec("insert into itetabpr (codtabpre, codmer, valven) values (1, 1, 9), (1, 2, 9)");
  Exec("insert into itepedsa (codped, codmer, quaven) values (1, 2, 1)");
  tcadMer& f = Abrir("M");
  // Editing: the product must be saved first.
  f.p->Edit();
  dialogos.EsperarMensagem("Salve o cadastro de produto primeiro", 1);
  f.bExcTam->click();
  f.p->Cancel();
  // M has a sale: nothing goes.
  ASSERT_TRUE(f.tTam->Locate("CodTam", "M"));
  dialogos.EsperarMensagem("Existe movimentos com esse tamanho", 1);
  f.bExcTam->click();
  EXPECT_EQ(Texto("select count(*) from mercador"), "3");
  // P, the visible row, goes with its stock and price rows; G (first in
  // colour and size order) becomes the visible row.
  ASSERT_TRUE(f.tTam->Locate("CodTam", "P"));
  dialogos.EsperarMensagem("Excluindo Tamanho", 1);
  f.Tamanho1->trigger();
  EXPECT_EQ(Texto("select string_agg(codtam || ':' || filtro, ' ' order by codtam) from mercador"), "G:0 M:1");
  EXPECT_EQ(Texto("select count(*) from iteest where codmer = 1"), "0");
  EXPECT_EQ(Texto("select count(*) from itetabpr where codmer = 1"), "0");
  EXPECT_EQ(f.p->FieldByName("CodTam")->AsString().trimmed(), "G");
  EXPECT_EQ(f.tTam->RecordCount(), 2);
}

TEST_F(CadMerForm, DepoisDePreencherEan13AReferenciaComVariantesAindaGrava) {
  Exec("insert into mercador (cod, codbar, mer, codsecmer, codtam, filtro, ativo) values "
       "(1, '123', 'Camisa', 1, 'P', 0, 1), (2, '123', 'Camisa', 1, 'M', 1, 1), (3, 'ABC', 'Calça', 1, 'P', 0, 1)");
  tcadMer& f = Abrir("M");
  dialogos.EsperarMensagem("Deseja Continuar?", 1);
  dialogos.EsperarMensagem("Referência:ABC", 1);
  f.PreencherEan131->trigger();
  EXPECT_EQ(Texto("select string_agg(coalesce(codean, '-'), ' ' order by cod) from mercador"),
            "1000000001235 1000000001235 -");
  ASSERT_TRUE(f.p->Locate("CodBar", "123"));
  f.p->Edit();
  f.p->FieldByName("Mer")->SetAsString("Camisa Polo");
  f.p->Post();
  EXPECT_EQ(Texto("select string_agg(mer, ' | ' order by cod) from mercador where codbar = '123'"),
            "Camisa Polo | Camisa Polo");
}

struct CasoDigitoReferencia {
  int resposta;           // to "Deseja que o programa corrija o dígito verificador?"
  const char* gravada;
};

TEST_F(CadMerForm, DigitoErradoDaReferenciaECorrigidoNoSim) {
  const CasoDigitoReferencia casos[] = {{1, "7891234567895"}, {2, "7891234567890"}};
  for (const CasoDigitoReferencia& c : casos) {
    SCOPED_TRACE(c.resposta);
    for (const char* tabela : {"iteest", "itetabpr", "mercador"})
      conexao->ExecSQL(QStringLiteral("delete from %1").arg(tabela));
    tcadMer& f = Abrir("M");
    f.p->Append();
    f.p->FieldByName("CodBar")->SetAsString("7891234567890");
    f.p->FieldByName("Mer")->SetAsString("Caneca");
    dialogos.EsperarMensagem("Esse código de barra não será lido pelo leitor", 1);
    dialogos.EsperarMensagem("Deseja que o programa corrija o dígito verificador?", c.resposta);
    f.p->Post();
    QCoreApplication::processEvents();
    EXPECT_EQ(Texto("select string_agg(codbar, ' ') from mercador"), c.gravada);
  }
}

// The reference is checked again inside the post's transaction: another
// workstation stored it while the digit question waited.
TEST_F(CadMerForm, ReferenciaGravadaPorOutraEstacaoDuranteAPerguntaRecusada) {
  tcadMer& f = Abrir("M");
  f.p->Append();
  f.p->FieldByName("CodBar")->SetAsString("7891234567890");
  f.p->FieldByName("Mer")->SetAsString("Caneca");
  dialogos.EsperarMensagem("Esse código de barra não será lido pelo leitor", 1);
  dialogos.EsperarMensagem("Deseja que o programa corrija o dígito verificador?", 2, [&] {
    Exec("insert into mercador (cod, codbar, mer, codsecmer, filtro, ativo) values (50, '7891234567890', 'Outra', 1, 0, 1)");
  });
  dialogos.EsperarMensagem("Já existe um produto com essa mesma referência ou Ean13", 1);
  EXPECT_ANY_THROW(f.p->Post());
  QCoreApplication::processEvents();
  EXPECT_EQ(Texto("select string_agg(mer, ' ') from mercador"), "Outra");
  EXPECT_TRUE(f.p->Editando());
}

TEST_F(CadMerForm, InserirNaAbaTabelaDePrecoLevaAReferenciaAsTabelasMarcadas) {
  Exec("insert into tabpre (cod, tabpre, insnovmer) values (2, 'Atacado', 0)");
  Exec("insert into mercador (cod, codbar, mer, codsecmer, codtam, filtro, ativo) values "
       "(1, 'CAM', 'Camisa', 1, 'P', 0, 1), (2, 'CAM', 'Camisa', 1, 'M', 1, 1), (3, 'OUT', 'Outra', 1, '', 0, 1)");
  Exec("insert into itetabpr (codtabpre, codmer, valven) values (2, 1, 30)");
  tcadMer& f = Abrir("M");
  f.TabelasPrecos1->trigger();
  dialogos.EsperarModal("TmovInsPadMer", [](QWidget& w) {
    auto& lista = static_cast<TmovInsPadMer&>(w);
    for (int i = 0; i < lista.clPadMer->count(); ++i)
      if (lista.clPadMer->item(i)->text().startsWith("2\t")) lista.clPadMer->item(i)->setCheckState(Qt::Checked);
    lista.bOk->click();
    return int(mrNone);
  });
  f.bInsTabPre->click();
  EXPECT_EQ(Texto("select string_agg(codtabpre || ':' || codmer || '=' || coalesce(valven::numeric(12, 2)::text, '-'), "
                  "' ' order by codtabpre, codmer) from itetabpr"),
            "2:1=30.00 2:2=-");
  auto* grade = f.tsTabPre->findChild<QAbstractItemView*>("DBGrid2");
  ASSERT_NE(grade, nullptr);
  EXPECT_EQ(grade->model()->rowCount(), 2);
}

TEST_F(CadMerForm, TabelaDePrecoDaListaImprimeOsProdutosListados) {
  Exec("insert into marca (cod, mar) values (7, 'Acme')");
  Exec("insert into mercador (cod, codbar, mer, codsecmer, codmar, filtro, ativo, valven, naoimptab) values "
       "(1, 'CAM', 'Camisa', 1, 7, 0, 1, 50, 0), (2, 'OCU', 'Oculta', 1, null, 0, 1, 60, 1), "
       "(3, 'TEC', 'Tecido', 2, null, 0, 1, 70, 0)");
  tcadMer& f = Abrir("M");
  SaidasGravadas gravadas;
  QStringList textos;
  dialogos.EsperarModal("movImpTabPre", [](QWidget& w) {
    static_cast<TmovImpTabPre&>(w).bOk->click();
    return int(mrNone);
  });
  dialogos.EsperarModal("tRelSof1", [&textos](QWidget& w) {
    static const QRegularExpression texto("^texto \\d+ \\d+ \"(.*)\"");
    for (const QPicture& pagina : static_cast<tRelSof1&>(w).Paginas())
      for (const QString& l : SaidasGravadas::Ler(pagina))
        if (const auto m = texto.match(l); m.hasMatch()) textos << m.captured(1);
    return int(mrOk);
  });
  f.TabelaPreco2->trigger();
  EXPECT_TRUE(textos.contains("CAM")) << textos.join('|').toStdString();
  EXPECT_TRUE(textos.contains("50,00")) << textos.join('|').toStdString();
  EXPECT_FALSE(textos.contains("OCU")) << "marcado para não imprimir";
  EXPECT_FALSE(textos.contains("TEC")) << "fora da lista do cadastro de produtos";
}

// "Outros Campos" as "colour: size=value ..." per row.
QString OutrosCamposCadMer(const QTableWidget& t) {
  QStringList linhas;
  for (int l = 0; l < t.rowCount(); ++l) {
    QString linha = t.item(l, 8)->text() + ":";
    for (int c = 15; c < t.columnCount(); ++c)
      linha += " " + t.horizontalHeaderItem(c)->text() + "=" + (t.item(l, c) ? t.item(l, c)->text() : QString());
    linhas << linha;
  }
  return linhas.join(" | ");
}

TEST_F(CadMerForm, OutrosCamposMostraEGravaOCustoDeCadaVariante) {
  RegCli.Cadastro[EmpresaAtual].Producao = true;
  Exec("insert into tamanho (tam, ord) values ('P', 1), ('M', 2)");
  Exec("insert into padmer (cod, padmer) values ('AZ', 'Azul'), ('VM', 'Vermelho')");
  Exec("insert into mercador (cod, codbar, mer, codsecmer, codpad, codtam, filtro, ativo, valcus) values "
       "(1, 'CAM', 'Camisa', 1, 'AZ', 'P', 0, 1, 5), (2, 'CAM', 'Camisa', 1, 'AZ', 'M', 1, 1, 6), "
       "(3, 'CAM', 'Camisa', 1, 'VM', 'P', 1, 1, 7), (4, 'CAM', 'Camisa', 1, 'VM', 'M', 1, 1, 8)");
  Exec("insert into commerpad (codmermas, codmersla, qua) values (1, 1, 1)");
  tcadMer& f = Abrir("M");
  // A composition by colour: the cost is edited per variant.
  EXPECT_FALSE(f.cbEscNomCam->isHidden());
  EXPECT_FALSE(f.tTam->FieldByName("ValCus")->Visible);
  f.cbEscNomCam->setCurrentIndex(1);
  EXPECT_EQ(OutrosCamposCadMer(*f.sgIte), "AZ: P=5,00 M=6,00 | VM: P=7,00 M=8,00");
  // The colour's two columns shown are headed as the colour register heads them.
  for (const auto& [coluna, titulo] : {std::pair{8, "Código"}, std::pair{10, "Cor"}}) {
    ASSERT_FALSE(f.sgIte->isColumnHidden(coluna));
    ASSERT_NE(f.sgIte->horizontalHeaderItem(coluna), nullptr) << coluna;
    EXPECT_EQ(f.sgIte->horizontalHeaderItem(coluna)->text(), QString::fromUtf8(titulo));
  }
  EXPECT_EQ(f.sgIte->editTriggers(), QAbstractItemView::NoEditTriggers) << "somente leitura fora da edição";
  f.p->Edit();
  EXPECT_NE(f.sgIte->editTriggers(), QAbstractItemView::NoEditTriggers);
  f.sgIte->item(0, 15)->setText("4,00");
  f.sgIte->item(1, 16)->setText("9,50");
  f.p->Post();
  QCoreApplication::processEvents();
  EXPECT_EQ(Texto("select string_agg(cod || '=' || valcus::numeric(12, 2), ' ' order by cod) from mercador"),
            "1=4.00 2=6.00 3=7.00 4=9.50");
  // The stock of each variant at the current location, read only.
  conexao->ExecSQL(QStringLiteral("insert into iteest (codest, codmer, estest) values (%1, 2, 3)").arg(CodEstoqueAtual));
  f.cbEscNomCam->setCurrentIndex(0);
  EXPECT_EQ(OutrosCamposCadMer(*f.sgIte), "AZ: P=0,00 M=3,00 | VM: P=0,00 M=0,00");
}

TEST_F(CadMerForm, CodigosDeBarraEmLinhaGravamAoConfirmarENadaAoCancelar) {
  Exec("insert into mercador (cod, codbar, mer, codsecmer, codpad, codtam, filtro, ativo) values "
       "(1, 'CAM', 'Camisa', 1, 'AZ', 'P', 0, 1), (2, 'CAM', 'Camisa', 1, 'VM', 'P', 1, 1)");
  Exec("insert into mercodbar (codmer, codbar) values (1, '111'), (2, '222')");
  tcadMer& f = Abrir("M");
  auto codigos = [this] {
    return Texto("select string_agg(codmer || '=' || trim(codbar), ' ' order by codmer, codbar) from mercodbar");
  };
  // Cancel: the deletion is not kept.
  dialogos.EsperarModal("movCodBarLinha", [](QWidget& w) {
    auto& d = static_cast<TmovCodBarLinha&>(w);
    d.tCodBar->setCurrentCell(0, 2);
    d.bExc->click();
    d.bCan->click();
    return int(mrNone);
  });
  f.CodigoBarrasLinha1->trigger();
  EXPECT_EQ(codigos(), "1=111 2=222");
  // Confirm: a changed code, a deleted line, a line of a colour the
  // reference lacks (skipped) and a new line of an existing variant.
  dialogos.EsperarModal("movCodBarLinha", [](QWidget& w) {
    auto& d = static_cast<TmovCodBarLinha&>(w);
    EXPECT_EQ(d.tCodBar->rowCount(), 2);
    d.tCodBar->item(0, 2)->setText("333");
    d.tCodBar->setCurrentCell(1, 2);
    d.bExc->click();
    for (const auto& [cor, codigo] : {std::pair{"XX", "999"}, std::pair{"vm", "444"}}) {
      d.bIns->click();
      const int n = d.tCodBar->rowCount() - 1;
      d.tCodBar->item(n, 0)->setText(cor);
      d.tCodBar->item(n, 1)->setText("P");
      d.tCodBar->item(n, 2)->setText(codigo);
    }
    d.bOk->click();
    return int(mrNone);
  });
  f.CodigoBarrasLinha1->trigger();
  EXPECT_EQ(codigos(), "1=333 2=444");
}

// The grid as the person enters it.
void EntrarNaGradeCadMer(QWidget* grade) {
  QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);
  QCoreApplication::sendEvent(grade, &entrada);
}

QString LinhasGradeCadMer(TDataSet& t, const char* campo) {
  QStringList r;
  for (int n = 1; n <= t.RecordCount(); ++n)
    r << t.ValorNaLinha(n, t.FieldByName(campo)).toString().trimmed();
  return r.join(' ');
}

// A new product borrows the sizes and colours of its section's latest
// reference, once, and only while it is being inserted.
TEST_F(CadMerForm, NovoProdutoRecebeTamanhosECoresDaUltimaReferenciaDaSecao) {
  Exec("insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3)");
  Exec("insert into mercador (cod, codbar, mer, codsecmer, codtam, gra, codpad, filtro, ativo) values "
       "(1, 'ANT', 'Antiga', 1, 'M', 1, 'AZ', 0, 1), "
       "(5, 'NOV', 'Nova', 1, 'G', 2, 'VM', 0, 1), (6, 'NOV', 'Nova', 1, 'P', 1, 'PT', 1, 1), "
       "(7, 'TEC', 'Tecido', 2, 'M', 1, 'BR', 0, 1)");
  tcadMer& f = Abrir("M");
  const QString proprios = LinhasGradeCadMer(*f.tTam, "CodTam");
  EntrarNaGradeCadMer(f.DBGridTam);
  EXPECT_EQ(LinhasGradeCadMer(*f.tTam, "CodTam"), proprios) << "fora de inclusão nada vem";
  f.p->Append();
  EntrarNaGradeCadMer(f.DBGridTam);
  EntrarNaGradeCadMer(f.DBGridPad);
  EXPECT_EQ(LinhasGradeCadMer(*f.tTam, "CodTam"), "P G") << "na ordem da tabela de tamanhos";
  EXPECT_EQ(LinhasGradeCadMer(*f.tTam, "Gra"), "1 2");
  EXPECT_EQ(LinhasGradeCadMer(*f.tPadMer, "CodPad"), "PT VM");
  EntrarNaGradeCadMer(f.DBGridTam);
  EXPECT_EQ(f.tTam->RecordCount(), 2) << "uma grade preenchida não recebe de novo";
  f.p->Cancel();

  f.p->Append();
  f.p->FieldByName("CodSecMer")->SetAsInteger(3);
  EntrarNaGradeCadMer(f.DBGridTam);
  EXPECT_EQ(f.tTam->RecordCount(), 0) << "seção sem produtos";
  f.p->Cancel();
}

// Keys of the size grid: a letter on the empty grid starts a row, Enter in
// the first column moves on, Enter in the last appends, and a new row left
// empty goes with Enter.
TEST_F(CadMerForm, TeclasDaGradeDeTamanhos) {
  tcadMer& f = Abrir("M");
  f.p->Append();
  QTableView* grade = f.DBGridTam;
  QTest::keyClicks(grade, "P");
  ASSERT_EQ(f.tTam->State(), TDataSetState::dsInsert) << "a letra começa uma linha";
  QLineEdit* editor = grade->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr) << "e a célula em edição recebe a letra";
  EXPECT_EQ(editor->text(), "P");
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();   // the editor closes after the key
  EXPECT_EQ(f.tTam->FieldByName("CodTam")->AsString().trimmed(), "P");
  EXPECT_EQ(grade->currentIndex().column(), 1) << "Enter na primeira coluna vai à seguinte";

  const int ultima = grade->model()->columnCount() - 1;
  grade->setCurrentIndex(grade->model()->index(grade->currentIndex().row(), ultima));
  QTest::keyClick(grade, Qt::Key_Return);
  EXPECT_EQ(f.tTam->State(), TDataSetState::dsInsert) << "Enter na última coluna acrescenta";
  EXPECT_EQ(LinhasGradeCadMer(*f.tTam, "CodTam"), "P") << "depois de gravar a linha";
  EXPECT_EQ(grade->currentIndex().column(), 0);
  QTest::keyClick(grade, Qt::Key_Return);
  EXPECT_NE(f.tTam->State(), TDataSetState::dsInsert) << "a linha nova vazia é cancelada";
  EXPECT_EQ(LinhasGradeCadMer(*f.tTam, "CodTam"), "P");
  f.p->Cancel();

  QTest::keyClicks(grade, "M");
  EXPECT_TRUE(f.tTam->IsEmpty()) << "somente leitura: a letra não começa linha";
}

// The cost format of the configuration: more than four decimals show and
// go to the grade unrounded; the usual format rounds to four.
TEST_F(CadMerForm, FormatoDoCustoDaConfiguracao) {
  struct Caso {
    const char* formato;
    const char* mascara;
    const char* custoGrade;
  };
  for (const Caso& c : {Caso{nullptr, "##0.00", "10.1235"}, Caso{"10.6", "##0.000000", "10.123456"}}) {
    SCOPED_TRACE(c.formato ? c.formato : "padrão");
    Exec("delete from mercador");
    Exec("delete from config where con = 'ForValUniCus'");
    if (c.formato) Exec((std::string("insert into config (con, val) values ('ForValUniCus', '") + c.formato + "')").c_str());
    Exec(kCamisaTresTamanhosCadMer);
    tcadMer& f = Abrir("M");
    EXPECT_EQ(f.vForValCus, QString("%") + (c.formato ? c.formato : "6.2") + "n");
    EXPECT_EQ(f.tTam->FieldByName("ValCus")->DisplayFormat, c.mascara);
    f.p->Edit();
    ASSERT_TRUE(f.tTam->Locate("CodTam", "P"));
    f.tTam->Edit();
    f.tTam->FieldByName("ValCus")->SetAsFloat(10.123456);
    f.tTam->Post();
    ASSERT_TRUE(f.tTam->Locate("CodTam", "M"));
    EXPECT_EQ(QString::number(f.tTam->FieldByName("ValCus")->AsFloat(), 'f', 6).remove(QRegularExpression("0+$")),
              c.custoGrade);
    f.p->Cancel();
  }
}

// The menu rows of operations kept apart show once registered.
TEST_F(CadMerForm, ItensDeOperacoesAparecemQuandoRegistradas) {
  {
    tcadMer& f = Abrir("M");
    for (const char* nome : {"Compras1", "Fotos1", "Todos1", "Exportar1", "Etiquetas1"})
      EXPECT_FALSE(f.findChild<QAction*>(nome)->isVisible()) << nome;
    for (const char* nome : {"FiltrarPor1", "Estoque1", "ListaPrecos1"})
      EXPECT_FALSE(f.findChild<QMenu*>(nome)->menuAction()->isVisible()) << nome;
  }
  int chamadas = 0;
  RegistrarOperacaoCadMer("Compras1", [&chamadas](tcadMer& f) { chamadas += f.MerIns == "M"; });
  RegistrarOperacaoCadMer("Todos1", [](tcadMer&) {});
  tcadMer& f = Abrir("M");
  RemoverOperacaoCadMer("Compras1");
  RemoverOperacaoCadMer("Todos1");
  QAction* compras = f.findChild<QAction*>("Compras1");
  EXPECT_TRUE(compras->isVisible());
  compras->trigger();
  EXPECT_EQ(chamadas, 1);
  EXPECT_TRUE(f.findChild<QMenu*>("Estoque1")->menuAction()->isVisible()) << "Manutenção > Estoque > Conferir > Todos";
  EXPECT_FALSE(f.findChild<QAction*>("Atual1")->isVisible());
  EXPECT_FALSE(f.findChild<QMenu*>("FiltrarPor1")->menuAction()->isVisible());
}

// A new product takes no section that does not exist: the default section
// when it is there, else the lowest one; an installation without sections
// gets the default one ("Geral", a final product) with its first product;
// a section typed that is not registered is refused, naming it.
TEST_F(CadMerForm, NovoProdutoSoComSecaoCadastrada) {
  struct Caso {
    const char* secoes;     // registered before, "" for none
    int proposta;
    const char* digitada;   // typed over the proposal, or nullptr
    const char* recusa;     // the refusal's text, or nullptr
    const char* depois;     // "code:name:kind" of the sections afterwards
  } casos[] = {
      {"(1, 'Confecção', 0), (2, 'Tecidos', 1)", 1, nullptr, nullptr, "1:Confecção:0 2:Tecidos:1"},
      {"(2, 'Tecidos', 1), (3, 'Aviamentos', 1)", 2, nullptr, nullptr, "2:Tecidos:1 3:Aviamentos:1"},
      {"", 1, nullptr, nullptr, "1:Geral:0"},
      {"(2, 'Tecidos', 1)", 2, "9", "A seção 9 não está cadastrada em Seção de Mercadorias/Insumos.",
       "2:Tecidos:1"},
      {"", 1, "9", "A seção 9 não está cadastrada em Seção de Mercadorias/Insumos.", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.secoes);
    for (const char* tabela : {"iteest", "itetabpr", "mercador", "secmer"})
      conexao->ExecSQL(QStringLiteral("delete from %1").arg(tabela));
    if (*c.secoes) Exec(QStringLiteral("insert into secmer (cod, secmer, tip) values %1").arg(c.secoes).toUtf8().constData());
    CarregarTiposSecao();
    tcadMer& f = Abrir("M");
    f.p->Append();
    EXPECT_EQ(f.p->FieldByName("CodSecMer")->AsInteger(), c.proposta);
    f.p->FieldByName("CodBar")->SetAsString("CAM");
    f.p->FieldByName("Mer")->SetAsString("Camisa");
    if (c.digitada) f.p->FieldByName("CodSecMer")->SetAsString(c.digitada);
    if (c.recusa) {
      dialogos.EsperarMensagem(c.recusa, 1);
      EXPECT_ANY_THROW(f.p->Post());
      f.p->Cancel();
    } else {
      f.p->Post();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto("select coalesce(string_agg(codbar || ':' || codsecmer, ' '), '') from mercador"),
              c.recusa ? QString() : QStringLiteral("CAM:%1").arg(c.proposta));
    EXPECT_EQ(Texto("select coalesce(string_agg(cod || ':' || trim(secmer) || ':' || tip, ' ' order by cod), '') "
                    "from secmer"),
              QString::fromUtf8(c.depois));
    // The default section laid counts as a final product's at once.
    if (!*c.secoes && !c.recusa) {
      EXPECT_EQ(SecoesProducao[0], 1);
    }
  }
}

}  // namespace
