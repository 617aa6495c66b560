#pragma once
// The purchase reports opened from "Comercial > Relatórios" by a user whom
// the supervisor granted them in the user register (a fresh installation
// grants neither), on the shipped schema with colours and sizes on: the
// page header's identity fixed, each report's layout writing to a text file.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>

#include "business/tests/banco_vendas.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "purchasing/registro.h"
#include "purchasing/reports/tests/consulta_relatorio_teste.h"
#include "shell/cadusu_direitos.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

// Purchases 20 (November, supplier 7, 10 units, 1,000.00 all told) and
// 21, 22 (December, suppliers 7 and 8); 22 is worth 1,234,567.89.
class RelatorioComprasTeste : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("trelPedEnt"))) RegistrarComprasFormularios();
    (*modulos)->CadMer_Padrao = true;
    (*modulos)->CadMer_Tamanho = true;
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("1");
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    Preparar("insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing");
    for (const DireitoCatalogo& d : LerCatalogo())
      if (!d.cad.compare(QLatin1String("relPedEnt"), Qt::CaseInsensitive) ||
          !d.cad.compare(QLatin1String("relIteCom"), Qt::CaseInsensitive))
        GravarConcessao(1, d.cod, true, true, QString());
    LiberarConsultasPermissao();
    cabecalho_.emplace(QStringLiteral("Comércio Exemplo Ltda"), QStringLiteral("SISTEMA"),
                       QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
    LayoutEmArquivoTeste(*pasta, QStringLiteral("relPedEnt.ini"));
    LayoutEmArquivoTeste(*pasta, QStringLiteral("MovCai.ini"));
    Preparar(
        "insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing;"
        "insert into forneced (cod, fan) values (7, 'Atacado Sul'), (8, 'Norte');"
        "insert into categori (cod, cat) values (1, 'LOJA UM');"
        "insert into padmer (cod, padmer) values ('01', 'Azul');"
        "insert into tamanho (tam, ord) values ('P', 1), ('M', 2);"
        "insert into mercador (cod, codbar, mer, codpad, codtam, valven) values (1, 'CAM', 'Camisa', '01', 'P', 25), "
        "(2, 'BOT', 'Bota', '01', 'M', 90), (3, 'CAM', 'Camisa', '01', 'M', 25);"
        "insert into pedent (cod, codfor, dat, numped, numnot, codcat, valbru, valimp, valfre, valdes) values "
        "(20, 7, '2026-11-10', 'P-1', '1001', 1, 950, 40, 20, 10), "
        "(21, 7, '2026-12-01', 'P-2', '1002', 1, 100, 0, 0, 0), "
        "(22, 8, '2026-12-05', 'P-3', '1003', 1, 1234567.89, 0, 0, 0);"
        "insert into itepeden (codped, codmer, qua, val) values (20, 1, 6, 100), (20, 2, 4, 95), (21, 1, 2, 50), "
        "(22, 2, 1, 1234567.89)");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cabecalho_.reset();
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg = pgAnterior_;
    BancoVendas::TearDown();
  }
  // The report captioned legenda, run from the menu with the filters set.
  template <class F>
  QByteArray Consultar(const QString& legenda, const std::function<void(F&)>& filtros, bool imprime = true) {
    return ConsultarRelatorioComercial<F>(dialogos, gravadas, legenda, filtros, imprime);
  }
  static QString Dourado(const char* nome) { return QStringLiteral("purchasing/reports/tests/dados/") + QLatin1String(nome); }

  DialogosRoteiro dialogos;
  SaidasGravadas gravadas;

private:
  std::optional<CabecalhoRelatorioTeste> cabecalho_;
  tPg pgAnterior_;
};

}  // namespace
