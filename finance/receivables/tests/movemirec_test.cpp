// test-label: gui
// The receipt dialog on a real database: what the receipt builders print
// through it, band by band (plain receipt with same-day instalments and
// cheques; contract receipt; one receipt per receipt group of the events),
// the layout file each kind of receipt uses, the copies and their refusal,
// the amount in words and the migration of the receipt layout.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "business/configuracao.h"
#include "business/recibos.h"
#include "finance/receivables/movemirec.h"
#include "finance/receivables/registro.h"
#include "finance/receivables/tests/banco_receber.h"
#include "finance/receivables/tests/recibo_fixture.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

class ReciboEmissao : public BancoReceber {
protected:
  void SetUp() override {
    BancoReceber::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosReceber();
    recibo_fixture::EscreverLayouts(*pasta);
    NumCopiasRecibo = 1;
    ImprimirReciboDireto = true;
    ReciboBoletoSimples = false;
    Preparar(
        "insert into banco (cod, ban) values (341, 'Itau');"
        "insert into categori (cod, cat) values (1, 'Loja Centro');"
        "update parrec set codforpag = 1 where cod = 103;"
        "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag, codforpag, datpag) values "
        "(104, 10, '4', '2026-05-12', 20, 1.5, 1, 3, '2026-05-10');"
        "insert into chrec (cod, codban, age, numcon, ch, vlr, datpre) values "
        "(1, 341, '0001', '12345', '000123', 50, '2026-05-10'), (2, 341, '0001', '12345', '000124', 30, '2026-05-20');"
        "insert into chxrec (codparrec, codchrec) values (103, 1), (103, 2)");
  }
  void TearDown() override {
    ImprimirReciboDireto = false;
    ReciboBoletoSimples = false;
    NumCopiasRecibo = 1;
    BancoReceber::TearDown();
  }
  std::unique_ptr<tmovEmiRec> NovoRecibo() {
    return std::unique_ptr<tmovEmiRec>(static_cast<tmovEmiRec*>(CriarFormulario("tmovEmiRec")));
  }
  // A contract receipt filled as its builder fills it.
  void PreencherContrato(tmovEmiRec& f) {
    f.vTemImo = true;
    f.vTipCodMov = 102;
    f.vCodMov = 7;
    f.vCodParRec = 102;
    f.NumPar = "2";
    f.NumParFim = "12";
    f.vRazFor = "Dono SA";
    f.vCgcFor = "333";
    f.vBanFor = "341";
    f.vAgeFor = "0002";
    f.vCcFor = "555";
    f.setProperty("DatProRea", QDate(2027, 1, 9));
    f.eNumRec->setText("NF-77 - Parcela(s): 2");
    f.eCodDev->setText("1");
    f.eDev->setText("Padaria S/A");
    f.eCgcDev->setText("111");
    f.eValDif->setText("34,5");
    f.eValPag->setText("1234,5");
    f.eRef->setText("Pgto parcela 2");
    f.eDatVen->setText("10/08/2026");
    f.eDatPag->setText("");
    f.eEmi->setText("Imobiliária SA");
    f.eCodCat->setText("1");
  }
  SaidasGravadas gravadas;
  DialogosRoteiro dialogos;
};

TEST_F(ReciboEmissao, ReciboSimplesComParcelasDoMesmoDiaECheques) {
  GerarTextoReciboReceber("103|");
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  CompararComDourado(recibo_fixture::Bandas(gravadas), "finance/receivables/tests/dados/recibo_simples.txt");
}

TEST_F(ReciboEmissao, ReciboDeContratoAvulsoUsaOLayoutAvulso) {
  (*modulos)->Imobiliaria = true;
  auto f = NovoRecibo();
  PreencherContrato(*f);
  f->cbRecAVu->setChecked(true);
  Preparar("insert into evefin (cod, eve, agrrec) values (1, 'Aluguel', 'A');"
           "insert into movevefin (codmov, codevefin, tipmov, valeve, motEve) values (102, 1, 5, 1000, 'Aluguel')");
  f->bImpClick();
  CompararComDourado(recibo_fixture::Bandas(gravadas), "finance/receivables/tests/dados/recibo_contrato.txt");
}

TEST_F(ReciboEmissao, EventosDeDoisGruposComDuasCopiasFazemQuatroRecibos) {
  (*modulos)->Imobiliaria = true;
  Preparar("insert into evefin (cod, eve, agrrec) values (1, 'Aluguel', 'A'), (2, 'Condomínio', 'B'), "
           "(3, 'IPTU', 'A'), (4, 'Sem uso', 'C');"
           "insert into movevefin (codmov, codevefin, tipmov, valeve, motEve) values "
           "(102, 1, 5, 1000, 'Aluguel de agosto'), (102, 2, 5, 123.45, 'Condomínio de agosto'), "
           "(102, 3, 5, 50, 'IPTU 2/10'), (101, 2, 5, 999, 'de outra parcela')");
  auto f = NovoRecibo();
  PreencherContrato(*f);
  f->eCopRec->setText("2");
  f->bImpClick();
  const QByteArray bandas = recibo_fixture::Bandas(gravadas);
  EXPECT_EQ(bandas.count("<pIniRel ImpRecLoc>"), 4);
  CompararComDourado(bandas, "finance/receivables/tests/dados/recibo_grupos.txt");
}

// Which layout file each kind of receipt prints with.
TEST_F(ReciboEmissao, ArquivoDeLayoutPorTipoDeRecibo) {
  struct Caso {
    bool pagar, imobiliaria;
    int tipCodMov;
    bool avulso, bolSim;
    const char* layout;
  };
  const Caso casos[] = {
      {false, true, 102, false, false, "ImpRecLoc"}, {false, true, 102, true, false, "ImpRecAvu"},
      {true, false, 0, false, false, "ImpRec"},      {true, true, 102, false, false, "ImpRepLoc"},
      {true, true, 101, false, false, "ImpRep"},     {true, true, 102, true, true, "ImpBolSim"},
      {false, false, 0, false, true, "ImpBolSim"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.layout);
    (*modulos)->Imobiliaria = c.imobiliaria;
    gravadas.Limpar();
    auto f = NovoRecibo();
    f->vPagar = c.pagar;
    f->vReceber = !c.pagar;
    f->vTipCodMov = c.tipCodMov;
    f->vBolSim = c.bolSim;
    f->cbRecAVu->setChecked(c.avulso);
    f->eCodDev->setText("1");
    f->bImpClick();
    EXPECT_TRUE(recibo_fixture::Bandas(gravadas).contains("<pIniRel " + QByteArray(c.layout) + ">"));
  }
}

TEST_F(ReciboEmissao, CopiasVaziasTomamAOpcaoEAcimaDeTresSaoRecusadas) {
  NumCopiasRecibo = 5;
  ImprimirReciboDireto = false;
  dialogos.EsperarModal("tmovEmiRec", [this](QWidget& w) {
    auto& f = static_cast<tmovEmiRec&>(w);
    EXPECT_TRUE(f.eCopRec->isVisibleTo(&f));
    EXPECT_EQ(f.eCopRec->text(), "5");
    dialogos.EsperarMensagem("Imprimir 5 cópias do mesmo recibo? ", 1);
    f.bImp->click();
    EXPECT_TRUE(gravadas.Trabalhos().empty());
    f.eCopRec->setText("3");
    f.bImp->click();
    return 2;
  });
  GerarTextoReciboReceber("103|");
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  EXPECT_EQ(recibo_fixture::Bandas(gravadas).count("<pIniRel ImpRec>"), 3);
}

TEST_F(ReciboEmissao, CopiasQueNaoSaoNumeroImprimemUma) {
  auto f = NovoRecibo();
  f->eCopRec->setText("x");
  f->bImpClick();
  EXPECT_EQ(f->eCopRec->text(), "1");
  EXPECT_EQ(recibo_fixture::Bandas(gravadas).count("<pIniRel ImpRec>"), 1);
}

TEST_F(ReciboEmissao, ValorPagoPorExtenso) {
  auto f = NovoRecibo();
  f->eValPag->setText("123,45");
  EXPECT_TRUE(f->eExt->text().startsWith("CENTO E VINTE E TRÊS REAIS E QUARENTA E CINCO CENTAVOS *"))
      << f->eExt->text().left(80).toStdString();
  EXPECT_EQ(f->eExt->text().count(" *"), 300);
}

TEST_F(ReciboEmissao, DataDePagamentoInvalidaInterrompeAImpressao) {
  auto f = NovoRecibo();
  f->eCodDev->setText("1");
  f->eDatPag->setText("31/02/2026");
  EXPECT_THROW(f->bImpClick(), EConvertError);
}

// The receipt layout keeps its objects in the report-start band.
TEST_F(ReciboEmissao, MigracaoDoLayoutDoRecibo) {
  struct Caso {
    const char* altura;
    const char* dourado;
  };
  for (const Caso c : {Caso{"29", "imprec_29.ini"}, Caso{"30", "imprec_30.ini"}}) {
    SCOPED_TRACE(c.altura);
    QFile arquivo(pasta->Arquivo("ini/ImpRec.ini"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(QByteArray("[pIniRel]\r\nHeight=") + c.altura +
                  "\r\n[pCabPag]\r\nHeight=40\r\n[pNiv1]\r\nHeight=60\r\n"
                  "[Label_001]\r\nCaption=Recibo\r\nParent=pCabPag\r\nTop=5\r\n"
                  "[Label_002]\r\nCaption=<<Valor>>\r\nParent=pNiv1\r\nTop=12\r\n"
                  "[Label_003]\r\nCaption=<<Dia>>\r\nParent=pIniRel\r\nTop=3\r\n");
    arquivo.close();
    NovoRecibo();
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    CompararComDourado(arquivo.readAll(), QString("finance/receivables/tests/dados/") + c.dourado);
  }
}

}  // namespace
