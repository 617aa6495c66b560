// test-label: db
// "Comercial > Relatórios > Devolução de Compras" with the rights of a fresh
// installation: one line per return with the quantity of the items that
// pass the filters and always the return's whole value, the totals, nothing
// at all when no return matches, and typed filters that never reach the
// query as text.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QLineEdit>

#include "business/tests/banco_vendas.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "purchasing/registro.h"
#include "purchasing/reports/tests/consulta_relatorio_teste.h"
#include "purchasing/returns/rdevcom.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

// Return 9 of supplier 7 (items 2, 1 and 4 of products in sections 1, 2
// and 1, value 1,234,567.89) and return 10 of supplier 8 without items.
class RelDevComTeste : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("trelDevCom"))) RegistrarComprasFormularios();
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("1");
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    cabecalho_.emplace(QStringLiteral("Comércio Exemplo Ltda"), QStringLiteral("SISTEMA"),
                       QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
    LayoutEmArquivoTeste(*pasta, QStringLiteral("relDevCom.ini"));
    Preparar(
        "insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing;"
        "insert into forneced (cod, fan) values (7, 'Atacado Sul Comércio de Roupas'), (8, 'Norte');"
        "insert into secmer (cod, secmer, tip) values (1, 'Roupas', 1), (2, 'Calçados', 1);"
        "insert into mercador (cod, codbar, mer, codsecmer) values (1, 'CAM', 'Camisa', 1), (2, 'BOT', 'Bota', 2), "
        "(3, 'CAM', 'Camisa', 1);"
        "insert into devcom (cod, dat, codfor, codpedsai, valliq, blo) values (9, '2026-12-01', 7, 0, 1234567.89, 1), "
        "(10, '2026-12-02', 8, 0, 0, 0);"
        "insert into itedevco (cod, coddevcom, codmer, qua, val) values (1, 9, 1, 2, 10), (2, 9, 2, 1, 5), (3, 9, 3, 4, 1)");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cabecalho_.reset();
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg = pgAnterior_;
    BancoVendas::TearDown();
  }
  // The returns report run from the menu with the filters set.
  QByteArray Consultar(const std::function<void(trelDevCom&)>& filtros, bool imprime = true) {
    return ConsultarRelatorioComercial<trelDevCom>(dialogos, gravadas, QStringLiteral("Devolução de Compras"),
                                                   [&filtros](trelDevCom& f) {
                                                     EXPECT_EQ(f.windowTitle(), "Relatório de Devolução de Compras");
                                                     filtros(f);
                                                   },
                                                   imprime);
  }
  static QString Dourado(const char* nome) { return QStringLiteral("purchasing/returns/tests/dados/") + QLatin1String(nome); }

  DialogosRoteiro dialogos;
  SaidasGravadas gravadas;

private:
  std::optional<CabecalhoRelatorioTeste> cabecalho_;
  tPg pgAnterior_;
};

TEST_F(RelDevComTeste, SemFiltroSomaOsItensEOValorInteiro) {
  CompararComDourado(Consultar([](trelDevCom&) {}), Dourado("reldevcom_todas.txt"));
}

// The section keeps one item's quantity and still the whole value.
TEST_F(RelDevComTeste, SecaoFiltraAQuantidadeNaoOValor) {
  CompararComDourado(Consultar([](trelDevCom& f) { f.eCodSecMer->EditCodigo()->setText("2"); }),
                     Dourado("reldevcom_secao.txt"));
}

TEST_F(RelDevComTeste, ReferenciaEFornecedorEPeriodo) {
  CompararComDourado(Consultar([](trelDevCom& f) {
                       f.eCodMer->EditCodigo()->setText("CAM");
                       f.eCodFor->EditCodigo()->setText("7,8");
                       f.eDatIni->DatIni()->setText("01/12/2026");
                       f.eDatIni->DatFin()->setText("31/12/2026");
                     }),
                     Dourado("reldevcom_referencia.txt"));
}

TEST_F(RelDevComTeste, NadaCombinaNadaImprime) {
  const struct {
    const char* caso;
    std::function<void(trelDevCom&)> filtros;
  } casos[] = {
      {"fornecedor sem devolução com itens", [](trelDevCom& f) { f.eCodFor->EditCodigo()->setText("8"); }},
      {"referência com aspas", [](trelDevCom& f) { f.eCodMer->EditCodigo()->setText("X' or '1'='1"); }},
      {"código que não é número", [](trelDevCom& f) { f.eCodCat->EditCodigo()->setText("1) or (1=1"); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_TRUE(Consultar(c.filtros, false).isEmpty());
  }
}

}  // namespace
