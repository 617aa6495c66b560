#pragma once
// The real-estate forms' fixture on the shipped schema: the real-estate
// module on and its dictionary merged as the start-up merges it, rights as
// a fresh installation's catalogue gives them to user 2 "BIA", the clock at
// 16/06/2026 10:30, the reports' layouts writing text files, and:
//   suppliers 1..10 ("Fornecedor 1" ...), customers 1 "Ana" and 2 "Beto";
//   property 1 "Casa da Praia" (administration type 0), property 2
//   "Terreno Centro" (type 1, a sale on commission).
#include <QCoreApplication>
#include <QDateTime>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <optional>

#include "business/tests/banco_financeiro.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/registro_geral.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "realestate/registers/cadimo.h"
#include "realestate/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/dicionario_inicio.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/formulario_na_area.h"
#include "testsupport/saida_gravada.h"

inline const QStringList kMenuCadImo = {"Cadastros", "Imóveis"};

class BancoImoveis : public BancoFinanceiro {
protected:
  void SetUp() override {
    BancoFinanceiro::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->Imobiliaria = true;
    const auto nada = [](const QString&) {};
    IncorporarPartesDicionario(nada, nada);
    if (!FormularioRegistrado(QStringLiteral("tCadImo"))) RegistrarFormulariosImobiliaria();
    if (!FormularioRegistrado(QStringLiteral("tcadGen"))) RegistrarFormulariosGeral();
    Pg.gCodUsuario = QStringLiteral("2");
    Pg.gUsuario = QStringLiteral("BIA");
    cabecalho_.emplace(QStringLiteral("Imobiliária Exemplo Ltda"), QStringLiteral("SISTEMA"),
                       QDateTime(QDate(2026, 6, 16), QTime(10, 30)));
    Preparar("insert into usuario (cod, usu) values (2, 'BIA') on conflict do nothing;"
             "insert into forneced (cod, fan) select g, 'Fornecedor ' || g from generate_series(1, 10) g;"
             "insert into cliente (cod, fan) values (1, 'Ana'), (2, 'Beto');"
             "insert into imovel (cod, desimo, tipadm, valimo) values (1, 'Casa da Praia', 0, 250000), "
             "(2, 'Terreno Centro', 1, 80000)");
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    for (const char* layout : {"RelCadVis.ini", "RelTabPre.ini", "RelSimFin.ini"})
      LayoutEmArquivoTeste(*pasta, QString::fromLatin1(layout));
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cabecalho_.reset();
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    BancoFinanceiro::TearDown();
  }

  // The property register opened from the main menu, on the property cod.
  void NoCadastro(int cod, const std::function<void(tCadImo&)>& acao) {
    AbrirPeloMenuPrincipal(kMenuCadImo, [&](QMdiArea& area) {
      tCadImo* f = FormularioNaArea<tCadImo>(area);
      ASSERT_NE(f, nullptr);
      ASSERT_TRUE(f->p->Locate(QStringLiteral("cod"), cod));
      acao(*f);
    });
  }

  DialogosRoteiro dialogos;
  SaidasGravadas gravadas;

private:
  std::optional<CabecalhoRelatorioTeste> cabecalho_;
};
