// test-label: db
// Compositions: the listing with its variants, the copy into a production
// request, the reservation of an operation's materials and the order cost.
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "business/custo_produto_formulario.h"
#include "business/grade_celulas.h"
#include "business/producao.h"
#include "business/tests/banco_producao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

// A shirt CAM kept on its white S variant (1); the blue M one (2) is listed.
// BOT has white S, blue M and blue without size; LIN white and blue without
// size; ETI has no variants and a composition of its own.
const char* const ProdutosComposicao =
    "insert into secmer (cod, secmer, tip) values (1, 'Fabricados', 0), (2, 'Comprados', 1);"
    "insert into mercador (cod, codbar, mer, uni, codpad, codtam, valcus, valcuscal, codsecmer) values"
    " (1, 'CAM', 'Camisa branca P', 'PC', 'BR', 'P', 0, 0, 1), (2, 'CAM', 'Camisa azul M', 'PC', 'AZ', 'M', 0, 0, 1),"
    " (3, 'CAM', 'Camisa branca M', 'PC', 'BR', 'M', 0, 0, 1),"
    " (11, 'BOT', 'Botao branco P', 'UN', 'BR', 'P', 1, 1, 2), (12, 'BOT', 'Botao azul M', 'UN', 'AZ', 'M', 1, 1, 2),"
    " (13, 'BOT', 'Botao azul', 'UN', 'AZ', null, 1, 1, 2),"
    " (21, 'LIN', 'Linha branca', 'M', 'BR', null, 1, 1, 2), (22, 'LIN', 'Linha azul', 'M', 'AZ', '', 1, 1, 2),"
    " (31, 'ETI', 'Etiqueta', 'UN', null, null, 1, 1, 1), (51, 'FIT', 'Fita', 'M', null, null, 1, 1, 2),"
    " (41, 'ENT', 'Entretela M', 'M', null, null, 1, 1, 2), (42, 'TIN', 'Tinta azul', 'L', null, null, 1, 1, 2);"
    "insert into commer (cod, codmermas, codmersla, qua, codopepromer, obs) values"
    " (101, 1, 11, 2, 7, 'frente'), (102, 1, 21, 0.5, 8, null), (103, 1, 31, 1, 7, 'gola'),"
    " (104, 31, 51, 1.5, 9, null);"
    "insert into commertam (cod, codmermas, codmersla, qua, codopepromer) values (201, 3, 41, 1, 7), (202, 1, 51, 9, 7);"
    "insert into commerpad (cod, codmermas, codmersla, qua, codopepromer) values (301, 2, 42, 4, 8)";

class Composicao : public BancoProducao {
protected:
  void SetUp() override {
    BancoProducao::SetUp();
    if (HasFatalFailure()) return;
    Preparar(ProdutosComposicao);
  }

  // Each row as "line|component|level|reference|description|unit|quantity|
  // multiplier|column 16".
  QStringList Listar(int cod, bool recursivo, bool operacao, double multiplicador, int nivel = 0) {
    grade.setRowCount(0);
    ListarComposicaoMercadoria(cod, nivel, &grade, recursivo, operacao, multiplicador);
    QStringList linhas;
    for (int l = 0; l < grade.rowCount(); ++l) {
      QStringList c;
      for (int col : {1, 2, 3, 5, 6, 8, 9, 14, 16}) c << Celula(&grade, l, col);
      linhas << c.join(u'|');
    }
    return linhas;
  }

  QTableWidget grade;
};

TEST_F(Composicao, CamisaAzulMUsaAComposicaoDaBrancaPComAsVariantesAzuis) {
  (*modulos)->CadMer_Tamanho = true;
  (*modulos)->CadMer_Padrao = true;
  EXPECT_EQ(Listar(2, false, false, 3),
            (QStringList{"0000000101|12|0001|BOT|Botao azul M|UN|    6,00000|    3,00000|frente",
                         "0000000102|22|0001|LIN|Linha azul|M|    1,50000|    3,00000|",
                         "0000000103|31|0001|ETI|Etiqueta|UN|    3,00000|    3,00000|gola",
                         // the size line of the reference's M variant, then the blue one
                         "0000000201|41|0001||||    3,00000|    3,00000|",
                         "0000000301|42|0001||||   12,00000|    3,00000|"}));
}

TEST_F(Composicao, SemVariantesDeTamanhoECorSoAsLinhasDoMestre) {
  EXPECT_EQ(Listar(2, false, true, 1).size(), 3);
  // A product without colour or size lists the components as stored.
  conexao->ExecSQL("update mercador set codpad = null, codtam = null where cod = 2");
  EXPECT_EQ(Listar(2, false, true, 1).first(), "0000000101|11|0001|BOT|Botao branco P|UN|    2,00000|    1,00000|7");
}

TEST_F(Composicao, RecursivaMultiplicaOsSubniveis) {
  const QStringList linhas = Listar(2, true, false, 3, 2);
  ASSERT_EQ(linhas.size(), 4);
  EXPECT_EQ(linhas[2], "0000000103|31|0003|ETI|Etiqueta|UN|    3,00000|    3,00000|gola");
  EXPECT_EQ(linhas[3], "0000000104|51|0004|FIT|Fita|M|    4,50000|    3,00000|");
  EXPECT_EQ(Listar(2, true, false, 3)[3].section(u'|', 2, 2), "0002");
}

TEST_F(Composicao, ComposicaoQueContemASiMesmaPara) {
  conexao->ExecSQL("insert into commer (cod, codmermas, codmersla, qua) values (105, 51, 31, 2), (106, 31, 31, 1)");
  const QStringList linhas = Listar(31, true, false, 1);
  // 31: 51 (which holds 31, not expanded again), then 31 itself.
  EXPECT_EQ(linhas, (QStringList{"0000000104|51|0001|FIT|Fita|M|    1,50000|    1,00000|",
                                 "0000000105|31|0002|ETI|Etiqueta|UN|    3,00000|    1,50000|",
                                 "0000000106|31|0001|ETI|Etiqueta|UN|    1,00000|    1,00000|"}));
}

TEST_F(Composicao, ComponenteSemCadastroTemALinhaSemDescricao) {
  conexao->ExecSQL("insert into commer (cod, codmermas, codmersla, qua) values (107, 51, 999, 1)");
  EXPECT_EQ(Listar(51, false, false, 1), QStringList{"0000000107|999|0001||||    1,00000|    1,00000|"});
  EXPECT_TRUE(Listar(42, true, false, 1).isEmpty());
  EXPECT_TRUE(Listar(0, true, false, 1).isEmpty());
}

// The production request tree: levels, per-unit quantities, costs by the
// section's type.
TEST_F(Composicao, InserirItemProducaoCopiaAArvore) {
  conexao->ExecSQL("update mercador set valcus = 9, valcuscal = 7 where cod = 31");
  conexao->ExecSQL("update mercador set valcus = 5, valcuscal = 4 where cod = 11");
  conexao->ExecSQL("update mercador set codsecmer = null where cod = 21");
  EXPECT_EQ(InserirItemProducao(77, 1, Decimal(10), *Decimal::Ler(u"12,5")), "");
  EXPECT_EQ(Texto("select string_agg(c.niv || ' ' || coalesce(p.codmersla::text, 'P' || c.codmermas) || '>' ||"
                  " c.codmersla || ' ' || coalesce(c.quaprepro::float8::text, '-') || '/' ||"
                  " coalesce(c.quapre::float8::text, '-') || ' ' || coalesce(c.valcuscal::float8::text, '-'),"
                  " '; ' order by c.cod) from commerpr c left join commerpr p on p.cod = c.codmermas and c.niv >= 0"),
            "-1 P77>1 10/- 12.5; 0 1>11 -/2 5; 0 1>21 -/0.5 -; 0 1>31 -/1 7; 1 31>51 -/1.5 1");
}

TEST_F(Composicao, InserirItemProducaoNaoCopiaSemFimEErroVoltaComoTexto) {
  conexao->ExecSQL("insert into commer (cod, codmermas, codmersla, qua) values (105, 51, 31, 2)");
  EXPECT_EQ(InserirItemProducao(5, 31, Decimal(1), Decimal()), "");
  EXPECT_EQ(Texto("select string_agg(niv || ':' || codmersla, ' ' order by cod) from commerpr"), "-1:31 0:51 1:31");
  conexao->ExecSQL("drop table commerpr");
  EXPECT_FALSE(InserirItemProducao(5, 31, Decimal(1), Decimal()).isEmpty());
}

// Reservations: the order's first-stage items, listed in operation mode.
class Reserva : public Composicao {
protected:
  void SetUp() override {
    Composicao::SetUp();
    if (HasFatalFailure()) return;
    conexao->ExecSQL("insert into transfer (cod, codpedpro, sitdes) values (1, 500, 0), (2, 500, 1), (3, 501, 0)");
    conexao->ExecSQL("insert into itetra (codtra, codmer, qua) values (1, 2, 3), (1, 1, 2), (1, 31, 0), (2, 2, 50),"
                     " (3, 2, 1)");
  }
};

TEST_F(Reserva, SomaPorComponenteEOperacaoEGravaSoAOperacao) {
  std::vector<MaterialReserva> materiais{{99, Decimal(1), 1}};
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Reserva cadastrada", 1);
  ReservarMateriaisProducao(500, 7, materiais);
  QStringList soma;
  for (const MaterialReserva& m : materiais)
    soma << QString("%1:%2=%3").arg(m.codopepromer).arg(m.CodMer).arg(m.Qua.TextoSimples());
  // Blue M x 3 and white S x 2: buttons 12 (6) and 11 (4), labels 31 (3 + 2).
  EXPECT_EQ(soma.join(' '), "7:11=4 7:12=6 7:31=5 8:21=1 8:22=1.5");
  EXPECT_EQ(Texto("select string_agg(r.codpedpro || ' ' || r.dat || ' ' || r.codopepro || ' ' || r.codcat || ' ' ||"
                  " i.codmer || ':' || i.quaped::float8 || '/' || i.quaent::float8, '; ' order by i.codmer)"
                  " from resmer r join iteresmer i on i.codresmer = r.cod"),
            "500 2024-06-03 7 4 11:4/0; 500 2024-06-03 7 4 12:6/0; 500 2024-06-03 7 4 31:5/0");
}

TEST_F(Reserva, OperacaoSemMateriaisNaoGravaCabecalho) {
  std::vector<MaterialReserva> materiais;
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Nenhum item pertence a operação selecionada", 1);
  ReservarMateriaisProducao(500, 3, materiais);
  EXPECT_EQ(Contar("select count(*) from resmer"), 0);
  EXPECT_EQ(materiais.size(), 5u);
}

TEST_F(Reserva, ASegundaVezMostraAReservaExistente) {
  std::vector<MaterialReserva> materiais;
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Reserva cadastrada", 1);
    ReservarMateriaisProducao(501, 8, materiais);
  }
  const QString cod = Texto("select cod from resmer");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Reserva código = " + cod, 1);
  ReservarMateriaisProducao(501, 8, materiais);
  EXPECT_EQ(dialogos.Pedidos().front().titulo, "Já Existe reserva para esta ordem de Produção");
  EXPECT_EQ(Contar("select count(*) from resmer"), 1);
  EXPECT_EQ(Contar("select count(*) from iteresmer"), 1);
}

TEST_F(Reserva, ErroDesfazTudoEDizOMotivo) {
  conexao->ExecSQL("alter table iteresmer drop column quaent");
  std::vector<MaterialReserva> materiais;
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Não foi possível inserir.||Mensagem:|", 1);
  ReservarMateriaisProducao(500, 7, materiais);
  EXPECT_EQ(dialogos.Pedidos().front().titulo, "Erro desconhecido");
  EXPECT_EQ(Contar("select count(*) from resmer"), 0);
}

// The levels add up: an input of the general lines that a size adds again
// is needed twice by that size only; sub-assemblies take no size lines.
TEST_F(Composicao, InsumoDoGeralEDoTamanhoMEhPedidoDuasVezesSoNoM) {
  (*modulos)->CadMer_Tamanho = true;
  (*modulos)->CadMer_Padrao = true;
  conexao->ExecSQL("insert into commertam (cod, codmermas, codmersla, qua, codopepromer) values (203, 3, 31, 2, 7)");
  auto vezes = [&](int cod, const QString& componente) {
    int n = 0;
    for (const QString& l : Listar(cod, true, true, 1))
      if (l.section(u'|', 1, 1) == componente && l.section(u'|', 2, 2) == "0001") ++n;
    return n;
  };
  EXPECT_EQ(vezes(3, "31"), 2);   // white M: general line and size line
  EXPECT_EQ(vezes(1, "31"), 1);   // white P: the general line only
  EXPECT_EQ(vezes(1, "51"), 1);   // P's own size line (and the label's 51 one level down)
  // The label's own composition, listed one level down, gets no size line.
  const QStringList linhas = Listar(3, true, true, 1);
  EXPECT_EQ(linhas.filter("|0002|").size(), 1);
}

// A colour line keeps the key of the product's operation row; it is
// listed, and reserved, under that row's operation.
TEST_F(Reserva, LinhaDeCorEhReservadaNaSuaOperacao) {
  (*modulos)->CadMer_Padrao = true;
  conexao->ExecSQL("insert into opeprome (cod, codmerpro, codopepro) values (60, 1, 7)");
  conexao->ExecSQL("insert into commerpad (cod, codmermas, codmersla, qua, codopepromer) values (302, 2, 42, 1, 60)");
  EXPECT_EQ(Listar(2, false, true, 1).filter("0000000302|").value(0).section(u'|', 8, 8), "7");
  // The row key 8 of line 301 is no operation row of the product: no operation.
  EXPECT_EQ(Listar(2, false, true, 1).filter("0000000301|").value(0).section(u'|', 8, 8), "0");
  std::vector<MaterialReserva> materiais;
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Reserva cadastrada", 1);
  ReservarMateriaisProducao(501, 7, materiais);
  EXPECT_EQ(Texto("select string_agg(i.codmer || ':' || i.quaped::float8, ' ' order by i.codmer)"
                  " from resmer r join iteresmer i on i.codresmer = r.cod where r.codopepro = 7"),
            "12:2 31:1 42:1");
}

// The cost form as the order cost sees it: what it was handed, and when.
namespace falso {
class TmovCusPro : public TForm, public FormularioCustoProduto {
  Q_OBJECT
public:
  explicit TmovCusPro(QWidget* dono = nullptr) : TForm(dono) {
    eValCus = new QLineEdit(this);
    eValCus->setObjectName("eValCus");
    sg = new QTableWidget(3, 5, this);
    sg->setObjectName("sg");
  }
  void Calcular() override { passos << "Calcular " + eValCus->text(); }
  void CalculaPorcentagemLucro() override { passos << "Lucro " + Celula(sg, sg->rowCount() - 1, 4); }
  void DefinirCodPed(int codPed) override { passos << "Pedido " + QString::number(codPed); }
  QLineEdit* eValCus;
  QTableWidget* sg;
  static inline QStringList passos;
};
}  // namespace falso

class CustoPedido : public BancoProducao {
protected:
  void SetUp() override {
    BancoProducao::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulario<falso::TmovCusPro>();
    falso::TmovCusPro::passos.clear();
    conexao->ExecSQL("insert into mercador (cod, codbar, valcus) values (2, 'A', 10.5), (12, 'B', 4.3333)");
    conexao->ExecSQL("insert into itepedsa (codped, codmer, quaven, valcus) values (5, 2, 3, 1), (5, 12, 1.5, 1),"
                     " (6, 2, 100, 1)");
  }
};

TEST_F(CustoPedido, OFormularioRecebeOCustoEOValorDoPedido) {
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Aviso importante", 1);
  dialogos.EsperarModal("movCusPro", [](QWidget&) { return int(mrOk); });
  MostrarCustoPedido("itepedsa", "mercador", "QuaVen", 5, *Decimal::Ler(u"123,4567"));
  // 3 x 10.5 + 1.5 x 4.3333 (6.49995, kept to four decimals)
  EXPECT_EQ(falso::TmovCusPro::passos, (QStringList{"Calcular         38,00", "Lucro    123,457", "Pedido 5"}));
  // The cost stored in the items themselves.
  falso::TmovCusPro::passos.clear();
  dialogos.EsperarMensagem("Aviso importante", 1);
  dialogos.EsperarModal("movCusPro", [](QWidget&) { return int(mrOk); });
  MostrarCustoPedido("itepedsa", "itepedsa", "QuaVen", 5, Decimal(1));
  EXPECT_EQ(falso::TmovCusPro::passos.front(), "Calcular          4,50");
}

TEST_F(CustoPedido, SemAcessoNadaAlemDaRecusa) {
  SemDireito("MovCusPro");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("permissão", 1);
  MostrarCustoPedido("itepedsa", "mercador", "QuaVen", 5, Decimal(1));
  EXPECT_TRUE(falso::TmovCusPro::passos.isEmpty());
}

TEST_F(CustoPedido, NomeQueNaoEhIdentificadorNaoChegaAoBanco) {
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Aviso importante", 1);
  EXPECT_THROW(MostrarCustoPedido("itepedsa; drop table mercador", "mercador", "QuaVen", 5, Decimal(1)),
               std::exception);
  EXPECT_EQ(Contar("select count(*) from mercador"), 2);
}

}  // namespace

#include "producao_test.moc"
