#include "finance/collection/cnab/escritores_remessa.h"

#include <map>
#include <utility>

namespace {

using ChaveEscritorRemessa = std::pair<int, QString>;

std::map<ChaveEscritorRemessa, LeiauteRemessa>& TabelaEscritoresRemessa() {
  static std::map<ChaveEscritorRemessa, LeiauteRemessa> tabela = {
      {{1, QStringLiteral("240")}, {&GerarRemessa001_240, 240}},
      {{1, QStringLiteral("400")}, {&GerarRemessa001_240, 240}},
      {{104, QStringLiteral("240")}, {&GerarRemessa104_240, 240}},
      {{341, QStringLiteral("240")}, {&GerarRemessa341_240, 240}},
      {{756, QStringLiteral("240")}, {&GerarRemessa756_240, 240}},
      {{237, QStringLiteral("400")}, {&GerarRemessa237_400, 400}},
      {{341, QStringLiteral("400")}, {&GerarRemessa341_400, 400}},
      {{748, QStringLiteral("400")}, {&GerarRemessa748_400, 400}},
      {{399, QStringLiteral("400")}, {&GerarRemessa399_400, 400}},
      {{756, QStringLiteral("400")}, {&GerarRemessa756_400, 400}},
  };
  return tabela;
}

}  // namespace

LeiauteRemessa LeiauteRemessaPara(const QString& banco, const QString& padrao) {
  bool ok = false;
  const int codigo = banco.trimmed().toInt(&ok);
  if (!ok) return {};
  const auto& tabela = TabelaEscritoresRemessa();
  const auto it = tabela.find({codigo, padrao.trimmed()});
  return it == tabela.end() ? LeiauteRemessa{} : it->second;
}

LeiauteRemessa RegistrarEscritorRemessa(int banco, const QString& padrao, EscritorRemessa escritor, int largura) {
  LeiauteRemessa& atual = TabelaEscritoresRemessa()[{banco, padrao}];
  const LeiauteRemessa antes = atual;
  atual = {escritor, largura};
  if (!escritor) TabelaEscritoresRemessa().erase({banco, padrao});
  return antes;
}
