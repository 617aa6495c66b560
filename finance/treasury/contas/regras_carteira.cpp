#include "finance/treasury/contas/regras_carteira.h"


namespace {
using Mensagem = MensagemCarteira;
using Falha = std::optional<MensagemCarteira>;

const QString kInconsistencia = QStringLiteral("Existe inconsistências no cadastramento da conta");
const QString kNossoNumero = QStringLiteral("Nosso Número Incorreto");
const QString kCarteira = QStringLiteral("Carteira Incorreta");
const QString kCedente = QStringLiteral("Código do cedente incorreto");

QString SemBrancosFinaisCarteira(QString s) {
  while (s.endsWith(u' ')) s.chop(1);
  return s;
}

std::optional<int> NumeroCarteira(const QString& texto) {
  bool ok = false;
  const int n = texto.trimmed().toInt(&ok);
  return ok ? std::optional<int>(n) : std::nullopt;
}

bool SoDigitos(const QString& s) {
  for (QChar c : s)
    if (!c.isDigit()) return false;
  return true;
}

// What one bank's rules read of the wallet.
struct Carteira {
  QString car, modSer, ced, nosso;
  std::optional<int> carNum, modNum;
  QString ano;
};

Falha Exige(bool condicao, const QString& titulo, const char* texto, int figura = 4) {
  if (condicao) return std::nullopt;
  return Mensagem{titulo, QString::fromUtf8(texto), figura};
}

Falha BancoDoBrasil(const Carteira& c) {
  const bool comRegistro = !c.ced.isEmpty() && c.modSer != QLatin1String("SR");
  if (comRegistro && (c.ced.size() == 4 || c.ced.size() == 6))
    if (auto f = Exige(c.nosso.size() == 11, kInconsistencia,
                       "Para contas com cedente com seis(6) ou quatro(4) dígitos, o Nosso Número deve ter 11 dígitos"))
      return f;
  if (comRegistro && c.ced.size() == 7)
    if (auto f = Exige(c.nosso.size() == 17, kInconsistencia,
                       "Para contas com cedente com sete(7) dígitos, o nosso número deve ter 17 dígitos"))
      return f;
  if (comRegistro)
    if (auto f = Exige(c.nosso.startsWith(c.ced), kNossoNumero,
                       "As primeiras posições do Nosso Número deve ser compostas pelo cedente, + números livres até "
                       "atingir o tamanho permitido, cedente com 4 ou 6 dígitos terá tamanho total de 11 e para cedente "
                       "com 7 dígitos terá tamanho total de 17 "))
      return f;
  if (c.ced.size() == 6 && c.modSer == QLatin1String("SR"))
    return Exige(c.nosso.size() == 17, kNossoNumero,
                 "Para carteiras 16 e 18 sem Registro o Nosso Número deve ter 17 dígitos, podendo ser de preenchimento "
                 "livre");
  return std::nullopt;
}

Falha Santander(const Carteira& c) {
  if (c.carNum != 102) return std::nullopt;
  if (auto f = Exige(c.nosso.size() == 12, kNossoNumero,
                     "Para carteira 102 sem Registro o Nosso Número deve ter 12 dígitos, podendo ser de preenchimento "
                     "livre"))
    return f;
  return Exige(c.ced.size() == 7, QStringLiteral("Cedente incorreto"),
               "Para carteira 102 sem Registro o Cedente deve ter 7 dígitos, Indicados pelo banco");
}

Falha CaixaComCarteira(const Carteira& c) {
  if (c.modNum == 4) {
    if (auto f = Exige(c.ced.size() == 6, kCedente,
                       " Código do cedente deve conter no máximo 6 dígitos sem hífen ou pontos, começando pelo 870"))
      return f;
    return Exige(c.nosso.size() == 17, kNossoNumero, "Para Modalidade SIGCB o Nosso Número deve conter 17 dígitos ");
  }
  if (auto f = Exige(c.ced.size() == 11, kCedente,
                     " Código do cedente deve conter no máximo 11 dígitos sem hífen ou pontos, começando pelo 870"))
    return f;
  if (c.carNum == 11)
    return Exige(c.nosso.isEmpty(), kNossoNumero,
                 "Para Carteira 11 o Nosso Número deve ficar em branco, pois é o banco que emite os boletos e "
                 "portanto a numeração e feita pelo banco");
  if (c.carNum == 12)
    return Exige(c.nosso.size() == 10 && c.nosso.startsWith(u'9'), kNossoNumero,
                 "Para Carteira 12 o Nosso Número deve começar com 9 + nove(9) dígitos livres");
  const bool prefixo = c.nosso.startsWith(QLatin1String("80")) || c.nosso.startsWith(QLatin1String("81")) ||
                       c.nosso.startsWith(QLatin1String("82"));
  return Exige(c.nosso.size() == 10 && prefixo, kNossoNumero,
               "Para Carteira 14 o Nosso Número deve começar com 80 ou 81 ou 82 + oito(8) dígitos livres");
}

Falha Itau(const Carteira& c) {
  if (c.carNum == 109)
    return Exige(c.nosso.size() == 8, kNossoNumero, "Para Carteira 109 o Nosso Número deve ter 8 dígitos livres");
  if (c.carNum == 157)
    return Exige(c.nosso.size() == 8, kNossoNumero, "Para Carteira 157 o Nosso Número deve ter 8 dígitos livres");
  return std::nullopt;
}

Falha Hsbc(const Carteira& c) {
  if (auto f = Exige(c.nosso.size() == 11, kNossoNumero, "O Nosso Número deve ter 11 dígitos livres")) return f;
  return Exige(c.car.size() == 2, kCarteira, "A carteira deve ter 2 dígitos ");
}

Falha Sicredi(const Carteira& c) {
  if (auto f = Exige(c.car.size() == 2, kCarteira,
                     "Para Banco 748 a carteira deve ter 2(dois) dígitos, um do tipo de cobrança e um da carteira"))
    return f;
  if (auto f = Exige(c.ced.size() == 5, kCarteira, "Para Banco 748 o cedente deve ter 5(cinco) dígitos")) return f;
  return Exige(c.nosso.size() == 8 && c.nosso.startsWith(c.ano), kNossoNumero,
               "Para bancos Sicredi o Nosso Número deve ter 8 dígitos, os dois primeiros sendo o ano vigente e mais 6 "
               "dígitos livres");
}

Falha Bancoob(const Carteira& c) {
  if (auto f = Exige(c.car.size() == 1, kCarteira, "Para Banco 756 a carteira deve ter somente um(1) digito")) return f;
  const bool modalidade01 = c.modSer == QLatin1String("01");
  if (c.car == QLatin1String("1") && !modalidade01)
    if (auto f = Exige(c.nosso.size() == 8, kNossoNumero,
                       "Para banco Bancoob na carteira 1 o Nosso Número deve ter 8 dígitos livres"))
      return f;
  if (auto f = Exige(modalidade01 || c.modSer == QLatin1String("02"), QStringLiteral("Modalidade de Serviço Incorreto"),
                     "Para o banco Bancoob a modalidade de serviço dever ser 01 ou 02"))
    return f;
  if (c.car == QLatin1String("2") || (c.car == QLatin1String("1") && modalidade01))
    if (auto f = Exige(c.nosso.size() == 7, kNossoNumero,
                       "Para banco Bancoob na carteira 2 o Nosso Número deve ter 7 dígitos, seguindo a numeração que o "
                       "banco fornece"))
      return f;
  if (c.carNum == 9)
    return Exige(c.nosso.size() == 12 && c.nosso.startsWith(c.ano), kNossoNumero,
                 "Para Carteira 9 o Nosso Número deve ter 12 dígitos, os dois primeiros sendo o ano vigente e mais 10 "
                 "dígitos livres");
  return std::nullopt;
}

// The banks whose rules read the wallet number as a number.
bool CarteiraNumerica(int codBan, const QString& textoBanco) {
  return codBan == 1 || codBan == 33 || codBan == 104 || codBan == 341 || codBan == 756 ||
         textoBanco == QLatin1String("184");
}

ConferenciaCarteira RegrasDoBanco(int codBan, const QString& textoBanco, const Carteira& c) {
  ConferenciaCarteira r;
  if (CarteiraNumerica(codBan, textoBanco) && !c.car.isEmpty() && !c.carNum) {
    r.recusa = Mensagem{kCarteira, QStringLiteral("A carteira deve conter somente números"), 4};
    return r;
  }
  switch (codBan) {
    case 1: r.recusa = BancoDoBrasil(c); break;
    case 33: r.recusa = Santander(c); break;
    case 104:
      if (c.carNum == 11 || c.carNum == 12 || c.carNum == 14)
        r.recusa = CaixaComCarteira(c);
      else
        r.aviso = Mensagem{kCarteira,
                           QStringLiteral("Para a Caixa Economica Federal temos somente três carteiras: 11 Simples; 12 "
                                          "Rápida ou 14 Sem Registro"),
                           4};
      break;
    case 341: r.recusa = Itau(c); break;
    case 399: r.recusa = Hsbc(c); break;
    case 748: r.recusa = Sicredi(c); break;
    case 756: r.recusa = Bancoob(c); break;
    default: break;
  }
  if (!r.recusa && textoBanco == QLatin1String("184") && c.carNum == 175)
    r.recusa = Exige(c.nosso.size() == 8, kNossoNumero, "Carteira 175 exige 8 dígitos.", 1);
  return r;
}

Falha RegrasGerais(const ValoresCarteira& v) {
  for (const CampoCarteira& campo : CamposCarteira()) {
    if (!campo.somenteDigitos) continue;
    const QString valor = v.Valor(campo.campo);
    if (!valor.isEmpty() && !SoDigitos(valor))
      return Mensagem{QStringLiteral("Não pode confirmar"),
                      QStringLiteral("Campo ") + QString::fromUtf8(campo.titulo) + QStringLiteral(" deve conter somente inteiros"),
                      4};
  }
  const QString ace = v.Valor("Ace");
  if (!ace.isEmpty() && ace != QLatin1String("A") && ace != QLatin1String("N"))
    return Mensagem{QStringLiteral("Aceite inválido"), QStringLiteral("Aceite deve estar em branco ou com valores A ou N"), 4};
  if (!v.Valor("ProNumBol").isEmpty() && v.Valor("DiaBai").isEmpty())
    return Mensagem{QStringLiteral("Dias Para Baixa inválido"), QStringLiteral("Preencher Dias para baixa Automatica do boleto"), 4};
  return std::nullopt;
}
}  // namespace

const char* const kTituloEmissaoInvalida = "Emitente do boleto inválido";
const char* const kTextoEmissaoInvalida =
    "Favor preencher com: Banco emite ou Cliente emite ou Banco reemite ou Banco não reemite";

const std::vector<CampoCarteira>& CamposCarteira() {
  static const std::vector<CampoCarteira> campos = {
      {"Car", "Carteira", true},
      {"Var", "Variação", true},
      {"Ced", "Cedente", true},
      {"DigCed", "Díg.Cedente", true},
      {"ModSer", "Modalidade de Serviço", false},
      {"ProNumBol", "Nosso Número", true},
      {"Pro", "Protesto", true},
      {"DiaPro", "DiaProtesto", true},
      {"tipDia", "TipoDia", true},
      {"CodEmp", "Código Empresa Banco", true},
      {"Ace", "Aceite", false},
      {"EnvEmaRem", "Env.Email", true},
      {"GerRem", "Remessa", true},
      {"DatPedHom", "Ped Homol", false},
      {"Hom", "Homologado", true},
      {"DatConHom", "Dat Homol", false},
      {"EmiBlo", "Emissão", false},
      {"DiaBai", "DiasBaixa", true},
  };
  return campos;
}

QString ValoresCarteira::Valor(const char* campo) const {
  return SemBrancosFinaisCarteira(valores_.value(QString::fromLatin1(campo).toLower()));
}

ConferenciaCarteira ConferirCarteira(int codBan, const QString& textoBanco, const ValoresCarteira& carteira, int ano) {
  Carteira c;
  c.car = carteira.Valor("Car");
  c.modSer = carteira.Valor("ModSer");
  c.ced = carteira.Valor("Ced");
  c.nosso = carteira.Valor("ProNumBol");
  c.carNum = NumeroCarteira(c.car);
  c.modNum = NumeroCarteira(c.modSer);
  c.ano = QStringLiteral("%1").arg(ano % 100, 2, 10, QLatin1Char('0'));
  ConferenciaCarteira r = RegrasDoBanco(codBan, textoBanco.trimmed(), c);
  if (!r.recusa) r.recusa = RegrasGerais(carteira);
  return r;
}

bool EmissaoBoletoValida(const QString& valor) {
  const QString v = SemBrancosFinaisCarteira(valor);
  return v.isEmpty() || v == QLatin1String("Banco emite") || v == QLatin1String("Cliente emite") ||
         v == QLatin1String("Banco reemite") || v == QString::fromUtf8("Banco não reemite");
}
