// The quotation form's menu "Relatórios": each command prints the quotation
// on the screen under its own caption.
#include <QAction>

#include "foundation/mensagem.h"
#include "purchasing/quotation/cotacao.h"
#include "purchasing/quotation/movcot.h"

void TMovCot::LigarRelatorios() {
  const std::pair<QAction*, ImpressaoCotacao> comandos[] = {
      {Insumos1, ImpressaoCotacao::Insumos},
      {TudoFornecedor1, ImpressaoCotacao::TudoFornecedor},
      {MenoresPrecos1, ImpressaoCotacao::MenoresPrecos},
      {MenorPrecoFornecedor1, ImpressaoCotacao::MenorPrecoFornecedor},
      {TodaCotacao1, ImpressaoCotacao::TodaCotacao},
      {TodaCotacaoFornecedores1, ImpressaoCotacao::TodaCotacaoFornecedores},
  };
  for (const auto& [acao, qual] : comandos)
    connect(acao, &QAction::triggered, this, [this, acao, qual] {
      QString erro;
      if (!ImprimirCotacaoForm(qual, acao, true, &erro)) ExibirMensagem(QStringLiteral("Erro ao gravar arquivo"), erro, 1, 1);
    });
}

bool TMovCot::ImprimirCotacaoForm(ImpressaoCotacao qual, QAction* comando, bool visualizar, QString* erro,
                                  QString* arquivoTexto) {
  vNomRel = comando->text().remove(u'&');
  DadosImpressaoCotacao d;
  d.tCot = cotacao->tCot;
  d.tFor = cotacao->tFor;
  d.Legenda = windowTitle();
  d.Titulo = vNomRel;
  d.SoEscolhidos = vExdTet;
  d.Fonte = font();
  return ImprimirCotacao(qual, d, visualizar, erro, arquivoTexto);
}
