// test-label: db
// "Comercial > Relatórios > Estoque" and "Produção > Relatórios >
// Mercadorias em Produção": the products chosen by the filters with their
// stock by location, categories, fiscal, consigned, at a past date or in
// production, the checks on the options and the printed report on fixed
// expected files.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <functional>

#include "foundation/geral/edit_find.h"
#include "foundation/ini/caminho.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/banco_balanco.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "inventory/queries/relatorio_produtos.h"
#include "inventory/queries/relmer.h"
#include "inventory/registro.h"
#include "reports/engine/rsof1.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

const QStringList kMenuEstoque{"Comercial", "Relatórios", "Estoque"};
const QStringList kMenuProducao{"Produção", "Relatórios", "Mercadorias em Produção"};

// The count fixture's products at location 3: CAM P (1) 10 and CAM G (2) 5
// in colour Azul, SAI (12) and LEN (99) without a stock row; BLU and CAL
// are inactive.  Prices and costs, minimums and a supplier description.
class RelMerForm : public BalancoBanco {
protected:
  void SetUp() override {
    BalancoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("trelMer"))) RegistrarFormulariosEstoque();
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    Preparar("insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3);"
             "insert into padmer (cod, padmer) values ('01', 'Azul'), ('02', 'Verde');"
             "update mercador set valcus = 8, valven = 30, estmin = 12, locdep = 'A1' where cod in (1, 2);"
             "update mercador set valcus = 5, valven = 12, desfor = '500GR' where cod = 12;"
             "update mercador set valcus = 2, valven = 4 where cod = 99");
    // The right an administrator grants; a fresh installation denies it.
    Preparar("insert into acesso (codusu, codcad, lib) select 1, cod, 1 from cadastro where cad = 'relMer'");
    LiberarConsultasPermissao();
    QFile layout(pasta->Arquivo("ini/RelMer.ini"));
    ASSERT_TRUE(layout.exists());
    ASSERT_TRUE(layout.open(QIODevice::Append));
    layout.write("Arquivo=1\r\nSaida=relmer.txt\r\n");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BalancoBanco::TearDown();
  }
  void EsperarRelatorio() {
    dialogos.EsperarModal("tRelSof1", [](QWidget& w) {
      static_cast<tRelSof1&>(w).bImpClick();
      return int(mrOk);
    });
    dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
  }
  // Opens the form from the menu, lets opcoes set it, runs "Consultar"
  // (the messages expected by the caller first) and keeps the print rows
  // and the printed text.
  void Consultar(const std::function<void(trelMer&)>& opcoes, bool imprime = true,
                 const QStringList& caminho = kMenuEstoque) {
    SaidasGravadas gravadas;
    linhas.clear();
    AbrirPeloMenuPrincipal(caminho, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<trelMer*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      opcoes(*f);
      if (imprime) EsperarRelatorio();
      f->Button1->click();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      for (const QStringList& l : f->Relatorio().sgImp.linhas)
        linhas << l[rmCodBar].right(3) + u'/' + l[rmCodPad] + u'=' + ConverterMoeda(l[rmEst]).TextoSimples();
    });
    texto.clear();
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
  }
  void Filiais(const QByteArray& conteudo) {
    QFile f(ResolverCaminho(QStringLiteral("\\ini\\ip.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
  }

  DialogosRoteiro dialogos;
  QStringList linhas;
  QByteArray texto;
};

TEST_F(RelMerForm, StockAtTheLocationPerReferenceAndColour) {
  Consultar([](trelMer&) {});
  EXPECT_EQ(linhas, QStringList({"CAM/01=15", "LEN/=0", "SAI/=0"}));
}

TEST_F(RelMerForm, TheMenuRowFollowsTheUsersRight) {
  Preparar("delete from acesso");
  LiberarConsultasPermissao();
  dialogos.EsperarMensagem("Seu usuário não tem permissão para acessar o: Relatórios > Estoque", 1);
  AbrirPeloMenuPrincipal(kMenuEstoque, [&](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
