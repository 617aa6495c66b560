#include "shell/academia_menu.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <functional>
#include <memory>

#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/registro.h"

bool VenderProdutoAcademia = false;

namespace {

bool ModuloAcademia() { return RegCli.Cadastro[EmpresaAtual].Academia; }

// The gym form lends one of its panels to a dialog; both are freed after.
void PainelAcademia(const char* painel, const QString& legenda, const std::function<void(TForm&)>& antes) {
  std::unique_ptr<TForm> alunos(CriarFormulario(QStringLiteral("tcadAluMod")));
  if (!alunos) return;
  auto* p = alunos->findChild<QWidget*>(QString::fromUtf8(painel));
  if (!p) return;
  antes(*alunos);
  ExibirPainelModal(p, legenda, QStringLiteral("fPainelAcademia"));
}

TForm* FormularioAberto(const QString& classe) {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = qobject_cast<TForm*>(w); f && QString::fromUtf8(f->metaObject()->className()) == classe) return f;
  return nullptr;
}

}  // namespace

void GerarMensalidades1Click() {
  PainelAcademia("pGerMen", QStringLiteral("Inserindo Modalidade"), [](TForm& f) {
    const QString hoje = Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy"));
    for (const char* nome : {"eDatRecIni", "eDatRecFin"})
      if (auto* e = f.findChild<QLineEdit*>(QString::fromUtf8(nome))) e->setText(hoje);
  });
}

void VenderProduto1Click() {
  const QScopedValueRollback<bool> vendendo(VenderProdutoAcademia, true);
  std::unique_ptr<TForm> vendas;
  if (!FormularioAberto(QStringLiteral("tcadPedSai"))) vendas.reset(CriarFormulario(QStringLiteral("tcadPedSai")));
  PainelAcademia("pVenIns", QStringLiteral("Vendendo Produto"), [](TForm&) {});
}

void VendadeProduto1Click() {
  PainelAcademia("pVenIns", QStringLiteral("Estornar Venda de Produto"),
                 [](TForm& f) { f.setProperty("EstornarVenda", true); });
}

bool ReceberContaDisponivel() {
  return ModuloAcademia() ? FormularioRegistrado(QStringLiteral("TmovRecCon"))
                          : FormularioRegistrado(QStringLiteral("TmovRecRap"));
}

void ReceberConta1Click() {
  if (ModuloAcademia()) {
    std::unique_ptr<TForm> vendas(CriarFormulario(QStringLiteral("tcadPedSai")));
    std::unique_ptr<TForm> relatorio(CriarFormulario(QStringLiteral("TRelRec")));
    std::unique_ptr<TForm> receitas(CriarFormulario(QStringLiteral("TcadRec")));
    std::unique_ptr<TForm> recibo(CriarFormulario(QStringLiteral("TmovRecCon")));
    if (!recibo) return;
    if (vendas)
      if (QWidget* grade = vendas->findChild<QWidget*>(QStringLiteral("sgIte"))) recibo->setProperty("sgIte", QVariant::fromValue(grade));
    recibo->ShowModal();
    return;
  }
  if (!VerificarPermissao(QStringLiteral("Pag"), QStringLiteral("CadRec"), QStringLiteral("Não pode receber"))) return;
  std::unique_ptr<TForm> recibo(CriarFormulario(QStringLiteral("TmovRecRap")));
  if (recibo) recibo->ShowModal();
}
