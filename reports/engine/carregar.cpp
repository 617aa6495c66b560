// Loading the layout file into the engine, and the designer's save.
#include <memory>

#include "foundation/impressao/impressoras.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "reports/engine/escolha_layout.h"
#include "reports/engine/layout.h"
#include "reports/engine/rsof1.h"
#include "reports/engine/saidas.h"

TIni& tRelSof1::Layout() {
  if (!layout_) layout_ = std::make_unique<TIni>(Arquivo);
  return *layout_;
}

void tRelSof1::LiberarLayout() { layout_.reset(); }

void tRelSof1::Carregar(const QString& nivel) {
  if (!nivel.isEmpty()) CriarPaineis(nivel);
  LiberarLayout();
  layout_ = std::make_unique<TIni>(Arquivo);
  AtualizarVersaoLayout(*layout_);
  AuxArquivo = Arquivo;
  const QStringList alternativas = AlternativasLayout(*layout_);
  if (!alternativas.isEmpty()) {
    QString escolhido;
    if (!EscolherLayout(alternativas, escolhido)) Fechar = true;
    Arquivo = ArquivoAlternativo(Arquivo, escolhido);
    LiberarLayout();
    layout_ = std::make_unique<TIni>(Arquivo);
  }
  EscolherImpressora();
  NumPag = 0;
  CriarObjetosLayout(*layout_, [this](const QString& nome) { return Faixa(nome); });
  area_->resize(area_->width(), 10000);
}

void tRelSof1::EscolherImpressora() {
  // Nothing here may stop the loading.
  try {
    const ConfiguracaoRel c = LerConfiguracaoRel(*layout_);
    const QString impressora = layout_->ReadString(QStringLiteral("Configuracoes"), ChaveImpressoraRel(c));
    QuaCop = c.Copias();
    // No printer stored yet: the print system's default.  A stored printer
    // that is gone: the user picks another (leaving the dialog keeps the
    // default).
    const bool instalada = ImpressoraInstalada(impressora);
    DefinirImpressoraAtual(instalada ? impressora : QString());
    if (!impressora.isEmpty() && !instalada && !ImpressorasInstaladas().isEmpty()) TelaConfigurarImpressao(nullptr);
    const QString atual = ImpressoraAtual().nome.isEmpty() ? ImpressoraPadrao() : ImpressoraAtual().nome;
    if (atual.isEmpty()) return;   // no printer at all: nothing to ask
    QString status;
    const int documentos = NumeroDocumentosFilaImpressao(atual, status);
    if (documentos > 1)
      ExibirMensagem(QStringLiteral("Documentos na Fila de Impressão"),
                     QStringLiteral("Já existem ") + QString::number(documentos) +
                         QStringLiteral(" documentos para serem impressos na ") + atual +
                         QStringLiteral("||Favor verificar se a impressora está ") + status,
                     4, 1);
    else if (documentos < 0)
      ExibirMensagem(QStringLiteral("Impressora Indisponível"),
                     QStringLiteral("A impressora ") + atual +
                         QStringLiteral(" não está disponível.||Favor verificar se a impressora está na rede ou "
                                        "plugada no seu computador"),
                     4, 1);
  } catch (...) {
  }
}

void tRelSof1::SalvarLayout() {
  TIni& ini = Layout();
  const ConfiguracaoRel config = configLida_ ? Config : LerConfiguracaoRel(ini);
  const bool fixo = Faixa(QStringLiteral("pNiv1")) != nullptr;
  std::vector<TFaixa*> faixas;
  if (fixo) {
    for (const char* nome : {"pIniRel", "pCabPag", "pCabNiv1", "pNiv1", "pRodNiv1", "pNiv2", "pNiv3", "pFinRel", "pRodPag"})
      if (TFaixa* f = Faixa(QLatin1String(nome))) faixas.push_back(f);
  } else {
    faixas = Faixas();
  }
  GravarLayout(ini, config, faixas, fixo);
  ini.Gravar();
}
