// test-label: db
// The bank-entry types: the fixed ones ensured by the register and by the
// start-up, the numbering of user types, the refusal to delete a fixed one,
// and the chart-of-accounts entry of a user type.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>

#include "business/tipos_conta_corrente.h"
#include "finance/treasury/cadtipcc.h"
#include "finance/treasury/tests/banco_tesouraria.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/novonavi.h"
#include "shell/etapas_execucao.h"
#include "shell/etapas_inicio.h"

namespace {

class TiposContaCorrente : public BancoTesouraria {
protected:
  tcadTipCC* Abrir() { return AbrirPeloMenu<tcadTipCC>("Outros Cadastros (Tipos)", "C&onta Corrente"); }
  QString Fixos() {
    return Texto("select string_agg(cod || ':' || trim(tipcc) || ':' || debcre || ':' || ativo, ',' order by cod) "
                 "from tipcc where cod < 20");
  }
  static QString FixosEsperados() {
    int n = 0;
    const TipoContaCorrenteFixo* t = TiposContaCorrenteFixos(n);
    QStringList r;
    for (int i = 0; i < n; ++i)
      r << QStringLiteral("%1:%2:%3:1").arg(t[i].cod).arg(QString::fromUtf8(t[i].nome), QString::fromLatin1(t[i].sinal));
    return r.join(u',');
  }
  void Fechar(tcadTipCC* f) {
    f->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(TiposContaCorrente, RegistroCriaOsFixosUmaVezSo) {
  Exec("delete from tipcc");
  tcadTipCC* f = Abrir();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Fixos(), FixosEsperados());
  EXPECT_EQ(Contar("select count(*) from tipcc"), 14);
  EXPECT_EQ(Texto("select tipcc from tipcc where cod = 14"), QStringLiteral("Receb Dinheiro"));
  Fechar(f);
  // A renamed row keeps its name; one made inactive outside is active again,
  // name and sign kept, without a second row of the same code.
  Exec("update tipcc set tipcc = 'Cheque Emitido' where cod = 1");
  Exec("update tipcc set ativo = 0, debcre = 'C' where cod = 7");
  Exec("delete from tipcc where cod = 9");
  ASSERT_NE(Abrir(), nullptr);
  EXPECT_EQ(Texto("select tipcc from tipcc where cod = 1"), QStringLiteral("Cheque Emitido"));
  EXPECT_EQ(Texto("select ativo || debcre from tipcc where cod = 7"), QStringLiteral("1C"));
  EXPECT_EQ(Texto("select tipcc || debcre from tipcc where cod = 9"), QStringLiteral("Desc. DuplicataD"));
  EXPECT_EQ(Contar("select count(*) from tipcc"), 14);
}

TEST_F(TiposContaCorrente, TiposDoUsuarioDepoisDoMaiorCodigo) {
  Exec("delete from tipcc");
  tcadTipCC* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->nav->Insert();
  EXPECT_EQ(f->p->FieldByName("DebCre")->AsString(), QStringLiteral("D"));
  f->p->FieldByName("TipCc")->SetAsString("Tarifa");
  f->nav->Post();
  EXPECT_EQ(f->p->FieldByName("cod")->AsInteger(), 20);
  // A deleted user type still counts.
  Exec("insert into tipcc (cod, tipcc, debcre, ativo) values (35, 'Antigo', 'D', 0)");
  f->nav->Insert();
  f->p->FieldByName("TipCc")->SetAsString("Juros");
  f->nav->Post();
  EXPECT_EQ(Contar("select cod from tipcc where tipcc = 'Juros'"), 36);
}

TEST_F(TiposContaCorrente, FixoNaoPodeSerExcluido) {
  tcadTipCC* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("cod", 5));
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  dialogos.EsperarMensagem("Códigos menores que 20 são fixos", 1);
  EXPECT_THROW(f->nav->Delete(), tMeuErro);
  EXPECT_EQ(f->p->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Contar("select ativo from tipcc where cod = 5"), 1);
  // A user type is only marked inactive.
  f->nav->Insert();
  f->p->FieldByName("TipCc")->SetAsString("Tarifa");
  f->nav->Post();
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  f->nav->Delete();
  EXPECT_EQ(Contar("select ativo from tipcc where cod = 20"), 0);
}

TEST_F(TiposContaCorrente, PlanoDeContaSoDosTiposDoUsuario) {
  Exec("insert into placon (codseq, placon) values ('1.01', 'Despesas Bancárias')");
  tcadTipCC* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("cod", 2));
  EXPECT_FALSE(f->ePlaCon->isEnabled());
  f->nav->Insert();
  f->p->FieldByName("TipCc")->SetAsString("Tarifa");
  EXPECT_TRUE(f->ePlaCon->isEnabled());
  f->ePlaCon->setText("9.99");   // no such entry: nothing changes
  emit f->ePlaCon->editingFinished();
  EXPECT_TRUE(f->p->FieldByName("CodPlaCon")->IsNull());
  f->ePlaCon->setText("1.01");
  emit f->ePlaCon->editingFinished();
  f->nav->Post();
  EXPECT_EQ(Texto("select p.codseq from tipcc t join placon p on p.cod = t.codplacon where t.cod = 20").trimmed(),
            QStringLiteral("1.01"));
  EXPECT_EQ(f->ePlaCon->text(), QStringLiteral("1.01"));
}

TEST_F(TiposContaCorrente, AbertoPelaPesquisaFechaAoGravarONovo) {
  Pg.gAbrirInserir = true;
  QPointer<TForm> f(CriarFormulario(QStringLiteral("tcadTipCC")));
  ASSERT_NE(f.data(), nullptr);
  f->Show();
  auto* tipos = qobject_cast<tcadTipCC*>(f.data());
  tipos->nav->Insert();
  tipos->p->FieldByName("TipCc")->SetAsString("Tarifa");
  tipos->nav->Post();
  QCoreApplication::sendPostedEvents();
  Pg.gAbrirInserir = false;
  EXPECT_TRUE(f.isNull() || f->isHidden());
  EXPECT_EQ(Contar("select count(*) from tipcc where tipcc = 'Tarifa'"), 1);
}

TEST_F(TiposContaCorrente, InicioDoProgramaGaranteOsFixos) {
  Exec("delete from tipcc");
  EtapasInicio anteriores = EtapasInicioAtuais();
  EtapasInicioAtuais() = EtapasInicio{};
  InstalarEtapasExecucao();
  QMainWindow principal;
  EtapasInicioAtuais().RotinasCorretivas(principal);
  EtapasInicioAtuais() = anteriores;
  EXPECT_EQ(Fixos(), FixosEsperados());
  // Without the table, nothing.
  Exec("drop table tipcc");
  EXPECT_EQ(CriarTiposContaCorrenteFixos(), 0);
}
}  // namespace
