// test-label: db
// The small sale dialogs on a real database: the product chooser of a
// shortcut key, the blocked-customer release with a hashed password, the
// order lookup's range, order and delivery-load filter.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/senha.h"
#include "foundation/geral/tratarexcecao.h"
#include "foundation/relogio.h"
#include "foundation/ui/aplicacao.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/itementry/find_pedido.h"
#include "sales/order/itementry/movclibl.h"
#include "sales/order/itementry/movtecinspro.h"
#include "sales/order/itementry/movvenven.h"
#include "sales/order/itementry/registro.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

class PequenosTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    RegistrarFormulariosEntradaItens();
    pgAnterior_ = Pg;
    Pg = tPg{};
    Pg.gCodUsuario = "1";
    Relogio::DefinirDormir([](int) {});
    ZerarFalhasSenha();
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    Relogio::DefinirDormir({});
    ZerarFalhasSenha();
    Pg = pgAnterior_;
    BancoTeste::TearDown();
  }
  void Exec(const char* sql) { conexao->ExecSQL(QString::fromUtf8(sql)); }

  template <class T>
  int Mostrar(const std::function<void(T&)>& preparar, const std::function<int(T&)>& acao) {
    QPointer<T> f;
    CriarFormulario(f);
    EXPECT_TRUE(f);
    if (!f) return -1;
    preparar(*f);
    dialogos.EsperarModal(T::staticMetaObject.className(), [&](QWidget& w) { return acao(static_cast<T&>(w)); });
    const int r = f->ShowModal();
    delete f;
    return r;
  }

  PastaTeste pasta;
  DialogosRoteiro dialogos;

private:
  tPg pgAnterior_;
};

TEST_F(PequenosTeste, EscolhaDoProdutoNumeraAsReferenciasEIgnoraAsQueFaltam) {
  Exec("insert into mercador (cod, codbar, mer) values (1, '100', 'Pão'), (2, '300', 'Leite')");
  const struct {
    char tecla;
    const char* escolhida;
    int resultado;
  } casos[] = {{'2', "", mrCancel}, {'3', "300", mrOk}, {'1', "100", mrOk}, {'7', "", mrCancel}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecla);
    QString escolhida = "?";
    const int r = Mostrar<TmovTecInsPro>([](TmovTecInsPro& f) { f.CodBar = "100,200,300"; },
                                         [&](TmovTecInsPro& f) {
                                           EXPECT_EQ(f.sgTecInsPro->rowCount(), 3);
                                           EXPECT_EQ(f.sgTecInsPro->item(0, 1)->text(), "Pão");
                                           EXPECT_EQ(f.sgTecInsPro->item(1, 1), nullptr);
                                           EXPECT_EQ(f.sgTecInsPro->item(2, 0)->text(), "3");
                                           QTest::keyClick(&f, c.tecla);
                                           if (f.isVisible()) f.close();
                                           escolhida = f.CodBar;
                                           return f.ModalResult();
                                         });
    EXPECT_EQ(r, c.resultado);
    EXPECT_EQ(escolhida, QString::fromUtf8(c.escolhida));
  }
}

TEST_F(PequenosTeste, LiberacaoDeClienteBloqueadoPedeConcessaoExplicita) {
  Exec("insert into usuario (cod, usu, log) values (7, 'Gerente', 'GER')");
  DefinirSenhaUsuario("7", "segredo");
  const int cad = conexao->ExecSQL("insert into cadastro (mod, cad, des, valdef) values ('Vendas', "
                                   "'CadPedSai.VenCliBlo', 'Vender a bloqueado', 1)");
  ASSERT_EQ(cad, 1);
  const auto liberar = [&](const char* senha, const char* mensagem, int esperado) {
    SCOPED_TRACE(senha);
    const int r = Mostrar<TMovCliBlo>([](TMovCliBlo&) {},
                                      [&](TMovCliBlo& f) {
                                        if (*mensagem) dialogos.EsperarMensagem(QString::fromUtf8(mensagem), 1);
                                        f.eLog->setText("GER");
                                        f.eSen->setText(QString::fromUtf8(senha));
                                        f.bOk->click();
                                        const int resultado = f.ModalResult();
                                        return resultado == mrNone ? int(mrCancel) : resultado;
                                      });
    EXPECT_EQ(r, esperado);
  };
  liberar("errada", "Usuário ou Senha invalido", mrCancel);
  // No grant row: the catalogue's default does not release and nothing is said.
  liberar("segredo", "", mrCancel);
  Exec("insert into acesso (codusu, codcad, lib) select 7, cod, 0 from cadastro where cad = 'CadPedSai.VenCliBlo'");
  liberar("segredo", "Usuário sem acesso", mrCancel);
  Exec("update acesso set lib = 1 where codusu = 7");
  liberar("segredo", "", mrOk);
  // The password is never kept in clear.
  EXPECT_EQ(Texto("select coalesce(sen, '') from usuario where cod = 7"), "");
}

TEST_F(PequenosTeste, BuscaDePedidosOfereceOsUltimosQuinhentosSemNota) {
  Exec("insert into cidade (cod, cid, uf) values (1, 'Curitiba', 'PR')");
  Exec("insert into cliente (cod, fan, codcid) values (1, 'Zeca', 1), (2, 'Ana', 1), (3, 'Sem Cidade', null)");
  Exec("insert into pedsai (cod, codcli, notfisimp, rom) select g, 1 + g % 2, 0, case when g % 100 = 0 then 'R1' "
       "end from generate_series(1, 1000) g");
  Exec("update pedsai set notfisimp = 1 where cod = 999");
  Exec("update pedsai set codcli = 3 where cod = 998");
  const int r = Mostrar<Tfind_pedido>([](Tfind_pedido&) {},
                                      [&](Tfind_pedido& f) {
                                        EXPECT_EQ(f.CodigoInicial(), 500);
                                        f.Reabrir();
                                        EXPECT_EQ(f.qPed->RecordCount(), 498);
                                        EXPECT_EQ(f.qPed->FieldByName("codped")->AsInteger(), 501);
                                        f.eOrd->setCurrentIndex(2);   // by the customer's name: Ana first
                                        EXPECT_EQ(f.qPed->FieldByName("fan")->AsString(), "Ana");
                                        f.Edit1->setText("777");
                                        f.EnterCodigo();
                                        EXPECT_EQ(f.qPed->FieldByName("codped")->AsInteger(), 777);
                                        EXPECT_TRUE(f.Edit1->text().isEmpty());
                                        f.Edit1->setText("999");   // invoiced: not listed, the row stays
                                        f.EnterCodigo();
                                        EXPECT_EQ(f.qPed->FieldByName("codped")->AsInteger(), 777);
                                        f.eRom->setText("X' or 1=1 or rom='R1");
                                        f.Reabrir();
                                        EXPECT_EQ(f.qPed->RecordCount(), 0);
                                        f.eRom->setText("R1");
                                        f.Reabrir();
                                        EXPECT_EQ(f.qPed->RecordCount(), 5);
                                        f.EnterCodigo();   // empty: confirms
                                        return f.ModalResult();
                                      });
  EXPECT_EQ(r, mrOk);
}

}  // namespace

namespace {

TEST_F(PequenosTeste, VendedoresAuxiliaresSaoLinhasDaVenda) {
  Exec("insert into vendedor (cod, ven) values (4, 'Ana')");
  QPointer<TmovVenVen> f;
  CriarFormulario(f);
  ASSERT_TRUE(f);
  f->AbrirVenda(10);
  const struct {
    int codVen;
    const char* porCom;
  } vendedores[] = {{4, "2"}, {5, "1.5"}};
  for (const auto& v : vendedores) {
    f->bIns->click();
    f->tVenVen->FieldByName("codven")->SetAsInteger(v.codVen);
    f->tVenVen->FieldByName("porcom")->SetAsCurrency(*Decimal::LerSimples(QString::fromLatin1(v.porCom)));
  }
  f->AbrirVenda(11);   // another sale: the pending row is posted first
  EXPECT_TRUE(f->tVenVen->IsEmpty());
  EXPECT_EQ(Texto("select string_agg(codven || ':' || porcom::float8, ',' order by cod) from venven where "
                  "codpedsai = 10"),
            "4:2,5:1.5");
  f->bIns->click();
  f->tVenVen->FieldByName("codven")->SetAsInteger(6);
  f->Close();   // closing posts
  EXPECT_EQ(Contar("select count(*) from venven where codpedsai = 11 and codven = 6"), 1);
  f->AbrirVenda(10);
  QStringList nomes;
  for (f->tVenVen->First(); !f->tVenVen->Eof(); f->tVenVen->Next())
    nomes << f->tVenVen->FieldByName("Ven")->AsString();
  EXPECT_EQ(nomes.join(','), "Ana,") << "o nome do vendedor ao lado do código; um código sem cadastro, vazio";
  f->bExc->click();
  EXPECT_EQ(Contar("select count(*) from venven where codpedsai = 10"), 1);
  delete f;
}

// A further seller's row without its seller means nothing: closing the
// panel, which posts the pending row, asks the framework's "Cadastro
// Incompleto" about it and stays open, and no row is stored.
TEST_F(PequenosTeste, VendedorAuxiliarSemVendedorNaoEGravado) {
  Aplicacao::InstalarTratador([](std::exception_ptr erro) { TratarExcecao(erro); });   // as main() does
  struct Sem {
    ~Sem() { Aplicacao::InstalarTratador({}); }
  } semTratador;
  QPointer<TmovVenVen> f;
  CriarFormulario(f);
  ASSERT_TRUE(f);
  f->AbrirVenda(10);
  f->bIns->click();
  f->tVenVen->FieldByName("porcom")->SetAsCurrency(*Decimal::LerSimples(QStringLiteral("2")));
  dialogos.EsperarMensagem("Cadastro Incompleto", 2);   // "Preencher o Campo"
  EXPECT_FALSE(f->Close());
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(f->tVenVen->State(), TDataSetState::dsInsert);
  EXPECT_EQ(Contar("select count(*) from venven"), 0);
  f->tVenVen->Cancel();
  delete f;
}

}  // namespace
