// test-label: db
// Weight-indexed prices: the weight read from each supplier description,
// the section filter, and the indexes the form requires.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "foundation/geral/criar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/prices/movaltvalven.h"
#include "masterdata/prices/registro.h"
#include "masterdata/products/tests/banco_produtos.h"

namespace {

class AltValVenForm : public BancoProdutos {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosPrecos();
    milharAnterior = SeparadorMilhar;
    decimalAnterior = SeparadorDecimal;
    SeparadorMilhar = QLatin1Char('.');
    SeparadorDecimal = QLatin1Char(',');
    Exec("insert into mercador (cod, codbar, mer, valven, valcus, codsecmer, codsubsecmer, desfor) values "
         "(1, 'A1', 'Anel', 9, 9, 7, 1, '1.5GR OURO'), (2, 'A2', 'Anel', 9, 9, 7, 1, 'ANEL 2GR'), "
         "(3, 'C1', 'Corrente', 9, 9, 7, 2, '2,5 ft'), (4, 'B1', 'Brinco', 9, 9, 8, 1, '3GR'), "
         "(5, 'P1', 'Pulseira', 9, 9, 7, 1, 'PRATA')");
  }
  void TearDown() override {
    delete form.data();
    SeparadorMilhar = milharAnterior;
    SeparadorDecimal = decimalAnterior;
    BancoProdutos::TearDown();
  }
  TmovAltValVen& Abrir() {
    form = qobject_cast<TmovAltValVen*>(CriarFormulario(QStringLiteral("TmovAltValVen")));
    EXPECT_NE(form.data(), nullptr);
    form->Show();
    QCoreApplication::processEvents();
    return *form;
  }
  QString Precos() {
    return Texto("select string_agg(cod || '=' || valven::numeric(12, 2) || '/' || valcus::numeric(12, 2), ' ' order by cod) "
                 "from mercador");
  }

  QPointer<TmovAltValVen> form;
  QChar milharAnterior, decimalAnterior;
};

TEST_F(AltValVenForm, PesoDaDescricaoVezesOsIndicesNasSecoesEscolhidas) {
  TmovAltValVen& f = Abrir();
  f.eSec->setText("7");
  f.eIndVen->setText("100");
  f.eIndCus->setText("40");
  dialogos.EsperarMensagem("Os cadastros foram alterados com sucesso", 1);
  f.bExe->click();
  // 1.5 under "." thousands is 1,5; a word first gives 0; "ft" counts as FT;
  // section 8 and a description without a weight stay as they were.
  EXPECT_EQ(Precos(), "1=150.00/60.00 2=0.00/0.00 3=250.00/100.00 4=9.00/9.00 5=9.00/9.00");
}

// The products are one series: another workstation in conflict on the
// second product leaves every price as it was and no success is told.
TEST_F(AltValVenForm, ConflitoNoSegundoProdutoNaoGravaNenhum) {
  Exec("create function conflito_mercador() returns trigger language plpgsql as $$ begin "
       "if new.cod = 2 then raise exception using errcode = '40P01', message = 'conflito'; end if; "
       "return new; end $$");
  Exec("create trigger conflito_mercador before update on mercador for each row execute function conflito_mercador()");
  TmovAltValVen& f = Abrir();
  f.eSec->setText("7");
  f.eIndVen->setText("100");
  f.eIndCus->setText("40");
  dialogos.EsperarMensagem("Outra estação está gravando os mesmos dados. Nada foi gravado: tente novamente.", 1);
  f.bExe->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_FALSE(conexao->InTransaction());
  for (const auto& pedido : dialogos.Pedidos()) EXPECT_NE(pedido.titulo, "Operção Concluída!");
  EXPECT_EQ(Precos(), "1=9.00/9.00 2=9.00/9.00 3=9.00/9.00 4=9.00/9.00 5=9.00/9.00");
}

TEST_F(AltValVenForm, IndicesSaoObrigatorios) {
  struct Caso {
    const char *venda, *custo, *mensagem;
  };
  for (const Caso& c : {Caso{"", "40", "Não foi informado o índice de venda"},
                        Caso{"100", "", "Não foi informado o índice de custo"}}) {
    TmovAltValVen& f = Abrir();
    f.eIndVen->setText(c.venda);
    f.eIndCus->setText(c.custo);
    dialogos.EsperarMensagem(c.mensagem, 1);
    f.bExe->click();
    delete form.data();
  }
  EXPECT_EQ(Precos(), "1=9.00/9.00 2=9.00/9.00 3=9.00/9.00 4=9.00/9.00 5=9.00/9.00");
}

}  // namespace
