#include "realestate/registers/linhas_proprietarios.h"

#include <QLineEdit>

#include "foundation/geral/busca_codigo.h"

namespace {

TipoLinhaPainel TipoProprietarios(const QString& tipo, bool comSociedade) {
  const QString quem = tipo == QLatin1String("For") ? QStringLiteral("Fornecedor") : QStringLiteral("Cliente");
  std::vector<CampoLinhaPainel> campos{{QStringLiteral("eCod") + tipo, 70},
                                       {QStringLiteral("e") + tipo, 260, {}, true},
                                       {QStringLiteral("ePor"), 70}};
  if (comSociedade) {
    campos.emplace_back(QStringLiteral("eSocConPar"), 90);
    campos.back().dica = QStringLiteral("Código de identificação da Sociedade em Conta de Participação");
  }
  return {.painel = QStringLiteral("p") + tipo,
          .inserir = QStringLiteral("bInsPro"),
          .excluir = QStringLiteral("bExcPro"),
          .dicaInserir = QStringLiteral("Novo|Insere novo ") + quem,
          .dicaExcluir = QStringLiteral("Excluir|Remover ") + quem,
          .campos = std::move(campos),
          .esvaziaUnica = true,
          .primeiraFica = false,
          .separador = QStringLiteral("_n"),
          .altura = LinhasProprietarios::kAltura,
          .topo = 5};
}

}  // namespace

LinhasProprietarios::LinhasProprietarios(QScrollArea* lista, const QString& tipo, const QString& tabela,
                                         bool comSociedade)
    : LinhasPainel(lista, TipoProprietarios(tipo, comSociedade)), tipo_(tipo) {
  connect(this, &LinhasPainel::inserida, this, [this, tabela](QWidget* linha) {
    QLineEdit* codigo = Codigo(linha);
    connect(codigo, &QLineEdit::editingFinished, this, [tabela, codigo] {
      BuscarDescricaoCodigo(tabela, QStringLiteral("cod"), codigo, QStringLiteral("fan"));
    });
  });
}
