#include "nfe/model/validacoes_campos.h"

#include <algorithm>

#include "foundation/texto/filtros.h"
#include "nfe/model/estados.h"

namespace {
// Cities created after the check-digit rule: valid as they are.
constexpr int MunicipiosEspeciais[] = {2201919, 2202251, 2201988, 2611533, 3117836,
                                       3152131, 4305871, 5203939, 5203962};
constexpr int MunicipioExterior = 9999999;

struct FaixaItens {
  int de, ate;
};
constexpr FaixaItens ItensListaServico[] = {
    {101, 108},   {201, 201},   {302, 305},   {401, 423},   {501, 509},   {601, 605},   {701, 713},
    {716, 722},   {801, 802},   {901, 903},   {1001, 1010}, {1101, 1104}, {1201, 1217}, {1302, 1305},
    {1401, 1413}, {1501, 1518}, {1601, 1601}, {1701, 1706}, {1708, 1724}, {1801, 1801}, {1901, 1901},
    {2001, 2003}, {2101, 2101}, {2201, 2201}, {2301, 2301}, {2401, 2401}, {2501, 2504}, {2601, 2601},
    {2701, 2701}, {2801, 2801}, {2901, 2901}, {3001, 3001}, {3101, 3101}, {3201, 3201}, {3301, 3301},
    {3401, 3401}, {3501, 3501}, {3601, 3601}, {3701, 3701}, {3801, 3801}, {3901, 3901}, {4001, 4001}};

int DigitoMunicipio(const QString& seis) {
  int soma = 0;
  for (int i = 0; i < 6; ++i) {
    const int produto = (seis[i].unicode() - u'0') * (i % 2 == 0 ? 1 : 2);
    soma += produto / 10 + produto % 10;
  }
  return soma % 10 == 0 ? 0 : 10 - soma % 10;
}

int DigitoSuframa(const QString& nove) {
  int soma = 0;
  for (int i = 0; i < 9; ++i) soma += (nove[i].unicode() - u'0') * (9 - i);
  const int v = 11 - soma % 11;
  return v > 9 ? 0 : v;
}
}  // namespace

bool VerificarNumerico(const QString& texto) { return !texto.isEmpty() && SomenteNumeros(texto) == texto; }

bool ValidarAnoMes(const QString& aamm) {
  if (aamm.size() != 4 || !VerificarNumerico(aamm)) return false;
  const int mes = aamm.mid(2, 2).toInt();
  return mes >= 1 && mes <= 12;
}

bool VerificarCodigoMunicipio(int codigo) {
  if (codigo == MunicipioExterior) return true;
  const QString texto = QString::number(codigo);
  for (int especial : MunicipiosEspeciais)
    if (QString::number(especial).left(6) == texto.left(6)) return codigo == especial;
  if (texto.size() != 7 || !VerificarCodigoUF(texto.left(2).toInt()) || texto.mid(2, 4) == u"0000") return false;
  return DigitoMunicipio(texto.left(6)) == texto[6].unicode() - u'0';
}

bool ValidarItemListaServico(int codigo) {
  return std::any_of(std::begin(ItensListaServico), std::end(ItensListaServico),
                     [codigo](const FaixaItens& f) { return codigo >= f.de && codigo <= f.ate; });
}

bool ValidarModeloReferenciado(int modelo, double versao) {
  return versao >= 4.0 ? (modelo == 1 || modelo == 2) : modelo == 1;
}

bool ValidarSUFRAMA(const QString& inscricao) {
  const QString digitos = SomenteNumeros(inscricao);
  if (digitos.size() < 9) return false;
  return DigitoSuframa(digitos) == digitos[8].unicode() - u'0';
}
