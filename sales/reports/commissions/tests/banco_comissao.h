#pragma once
// The commission form's fixture on the shipped schema: the sales and
// finance modules on, user 2 "BIA" with the rights of a fresh installation
// plus the commission form's own (as the administrator grants it), the
// clock at 10/06/2026, sellers 1 "Ana" (5 %, supplier 1) and 2 "Beto"
// (supplier 2), customer 1, and the options file written by each test.
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <functional>

#include "business/tests/banco_vendas.h"
#include "finance/payables/registro_contas_pagar.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "sales/reports/commissions/movcomven2.h"
#include "sales/reports/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "reports/engine/rsof1.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

inline const QStringList kMenuComissaoVendedor = {"Financeiro", "Comissão Vendedor"};

class ComissaoBanco : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tmovComVen2"))) RegistrarFormulariosRelatoriosVenda();
    if (!FormularioRegistrado(QStringLiteral("TCadPag"))) RegistrarFormulariosContasPagar();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(9, 30)); });
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("2");
    Pg.gUsuario = QStringLiteral("BIA");
    Preparar(
        "insert into usuario (cod, usu) values (2, 'BIA') on conflict do nothing;"
        "insert into forneced (cod, raz) values (1, 'Ana Representações'), (2, 'Beto ME');"
        "insert into vendedor (cod, ven, porcom, codfor) values (1, 'Ana', 5, 1), (2, 'Beto', 0, 2);"
        "insert into cliente (cod, fan, raz) values (1, 'Mercado Sol', 'Sol Comércio Ltda')");
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    MudarDireito(QStringLiteral("MovComVen"), 1);
    // The new-feature notice of the sale mode was already seen four times.
    GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("movComVen2.MovComVen.2"),
                   QStringLiteral("NovoRecurso"), QStringLiteral("4"));
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Relogio::DefinirAgora({});
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg = pgAnterior_;
    BancoVendas::TearDown();
  }
  // Presses `botao`, prints from the preview and gives the text written.
  QByteArray TextoImpressoPelaPrevia(QPushButton* botao) {
    SaidasGravadas gravadas;
    EsperarRelatorioEmArquivo(dialogos);
    botao->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) return t.bytes;
    return {};
  }
  // The options file with these "key=value" lines in "parametros".
  void Opcoes(const QString& linhas) {
    QFile f(pasta->Arquivo(QStringLiteral("ini/ComVen.cfg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(("[parametros]\r\n" + linhas + "\r\n").toUtf8());
  }
  // A sale of seller `vendedor` (stock posted unless bai is given).
  void Venda(int cod, int vendedor, const QString& valor, const QString& extra = {}, const QString& dat = "2026-05-05") {
    Preparar(QStringLiteral("insert into pedsai (cod, codven, codcli, dat, bai, valbru, valliq, codcom, conrec) "
                            "values (%1, %2, 1, '%3', 1, %4, %4, 0, 0)")
                 .arg(cod)
                 .arg(vendedor)
                 .arg(dat, valor));
    if (!extra.isEmpty()) Preparar(QStringLiteral("update pedsai set %1 where cod = %2").arg(extra).arg(cod));
  }
  // Opens the form from its menu row, the period typed, and runs acao.
  void PeloMenu(const std::function<void(tmovComVen2&)>& acao, const QString& inicio = "01/05/2026",
                const QString& fim = "31/05/2026") {
    AbrirPeloMenuPrincipal(kMenuComissaoVendedor, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<tmovComVen2*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      f->eDat->DatIni()->setText(inicio);
      f->eDat->DatFin()->setText(fim);
      acao(*f);
    });
  }
  // "seller:sale:commission:mark" of every row of the list, "*" when ticked.
  static QString Lista(tmovComVen2& f) {
    QStringList r;
    for (int i = 1; i <= f.tComVen->RecordCount(); ++i) {
      f.tComVen->SetRecNo(i);
      const auto c = [&](const char* n) { return f.tComVen->FieldByName(QLatin1String(n)); };
      r << c("CodVen")->AsString() + u':' + c("CodPedSai")->AsString() + u':' +
               c("ValCom")->AsCurrency().TextoSimples() + u':' + c("SitCom")->AsString() +
               (c("Sel")->AsBoolean() ? QStringLiteral("*") : QString());
    }
    return r.join(u' ');
  }
  // The totals grid, one "cell|cell|..." per row.
  static QString Totais(tmovComVen2& f) {
    QStringList r;
    for (int i = 0; i < f.sgSom->rowCount(); ++i) {
      QStringList celulas;
      for (int c = 0; c < 4; ++c) celulas << (f.sgSom->item(i, c) ? f.sgSom->item(i, c)->text().trimmed() : QString());
      r << celulas.join(u'|');
    }
    return r.join(QStringLiteral(" / "));
  }

  DialogosRoteiro dialogos;

private:
  decltype(Pg) pgAnterior_;
};
