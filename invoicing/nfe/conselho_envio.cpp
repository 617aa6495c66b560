#include "invoicing/nfe/conselho_envio.h"

#include <QStringList>
#include <functional>

namespace {

using Resposta = std::function<QString(const QString& up, const ContextoConselho& c)>;
struct ChaveConselho {
  QStringList chaves;   // any of them found
  Resposta resposta;
};

QString Fixo(const char* texto) { return QString::fromUtf8(texto); }

// The EAN the schema refused: after the first apostrophe (at most 100
// characters), up to "VIOLATES" less the two characters before it.
QString CodigoEanConselho(const QString& up) {
  const QString trecho = up.mid(up.indexOf(u'\'') + 1, 100);
  const int violates = trecho.indexOf(QLatin1String("VIOLATES"));
  return violates < 2 ? QString() : trecho.left(violates - 2);
}

const std::vector<ChaveConselho>& CaixasConselho() {
  static const std::vector<ChaveConselho> caixas{
      {{"BAIRRO"},
       [](const QString&, const ContextoConselho& c) {
         return "O Bairro " + c.bai.trimmed() + Fixo(" do destinatário é inválido. Verifique o Bairro.");
       }},
      {{"XLOG"},
       [](const QString&, const ContextoConselho& c) {
         return Fixo("O endereço ") + c.rua.trimmed() +
                Fixo(" do destinatário está incorreto.|Verifique no Cadastro de Clientes.");
       }},
      {{"FONE"},
       [](const QString&, const ContextoConselho& c) {
         return "O Telefone " + c.fon.trimmed() + Fixo(" do destinatário é inválido.|Verifique o número do Telefone.");
       }},
      {{"<PROD> ID:I08/CFOP(CFOP) - NENHUM VALOR INFORMADO"},
       [](const QString&, const ContextoConselho&) { return Fixo("Existe item da nota fiscal sem CFOP, favor preencher."); }},
      {{"VICMSDESON"},
       [](const QString&, const ContextoConselho&) {
         return Fixo("O valor de ICMS é inesperado. Verifique se informou corretamente o CST. Caso tenha informado "
                     "algum CST que indica que o ICMS não é tributado, é isento ou desonerado, não pode ser informado "
                     "valor para ele.");
       }},
      {{"VIOLATES ENUMERATION CONSTRAINT OF '1101 1102 1111 1113"},
       [](const QString&, const ContextoConselho&) {
         return Fixo("O CFOP é inválido. O CFOP informado não está na lista de CFOPs disponíveis para esta emissão de "
                     "nota fiscal. Verifique com seu contador para saber qual o CFOP correto a ser utilizado para essa "
                     "operação. ");
       }},
      {{"CEAN"},
       [](const QString& up, const ContextoConselho&) {
         return Fixo("O código EAN do produto está incorreto.||Não foi possível identificar de qual produto, por isso "
                     "confira o cadastro de todos os produtos que estão nessa NF.||O EAN informado foi ") +
                CodigoEanConselho(up) +
                Fixo(" que não satisfaz as regras de validação.||Lembrando que um código EAN tem que ter 13 números.");
       }},
      {{"O tempo limite"},
       [](const QString&, const ContextoConselho&) {
         return Fixo("O tempo de acesso ao servidor da receita foi atingido, Verifique a disponibilidade da NFe. "
                     "Aparentemente o servidor está off-line.");
       }},
  };
  return caixas;
}

QString ItemNcmConselho(const QString& up, const ContextoConselho& c) {
  const int inicio = up.indexOf(QLatin1String("NITEM:"));
  const int fim = up.indexOf(u']');
  bool ok = false;
  const int n = inicio < 0 || fim < 0 ? 0 : up.mid(inicio + 6, fim - inicio - 6).trimmed().toInt(&ok);
  if (!ok || n < 1 || n > static_cast<int>(c.itens.size())) return up;
  const auto& item = c.itens[n - 1];
  return "A Mercadoria " + item.first + Fixo(" Está com o ncm Incorreto (") + item.second + "). Favor Corrigir.";
}

const std::vector<ChaveConselho>& GuardadosConselho() {
  static const std::vector<ChaveConselho> guardados{
      {{"IE DO DESTIN"},
       [](const QString&, const ContextoConselho&) {
         return Fixo("A Inscrição Estadual do destinatário está incorreta.||Verifique o número da Inscrição Estadual, "
                     "a Cidade e o Estado.||Caso esteja correto, verifique no site do SINTEGRA se essa inscrição não "
                     "foi baixada");
       }},
      {{"DENEGADA"},
       [](const QString&, const ContextoConselho& c) {
         return Fixo("Nota Fiscal está Denegada.|Alguns Motivos possíveis com o cliente ou com sua empresa:|-Problemas "
                     "relacionados com o Fisco;|-O CNPJ ou Inscrição Estadual Baixados.|-Consulte o CNPJ no site ") +
                c.siteConsulta;
       }},
      {{"INATIVO", "PARALISADO"},
       [](const QString&, const ContextoConselho&) {
         return Fixo("O serviço da Receita Estadual está fora do ar, não tem o que fazer, a não ser aguardar e tentar "
                     "mais tarde, se estiver com dúvida ligue para a Receita Estadual do seu Estado.|Devido a "
                     "instabilidade do serviço, em alguns momentos você vai conseguir enviar e em alguns não vai, até "
                     "que essa instabilidade termine.");
       }},
      // The transport's own words for a host it cannot reach count as 12007,
      // and its time-out as 12002.
      {{"12007", "COULD NOT RESOLVE", "COULDN'T RESOLVE", "FAILED TO CONNECT", "COULDN'T CONNECT"},
       [](const QString&, const ContextoConselho&) {
         return Fixo("O sistema não conseguiu acessar o servidor da Receita, possivelmente você está sem internet.");
       }},
      {{"12002", "TIMEOUT - N"},
       [](const QString&, const ContextoConselho&) {
         return Fixo("A Receita Estadual não conseguiu responder a solicitação de envio de nota fiscal. Talvez o "
                     "servidor da Receita esteja lento ou fora do ar. Tente novamente mais tarde.");
       }},
      {{"TOTAL DA BC ICMS DIFERE DO SOMATORIO DOS ITENS (VBC INFORMADO:"},
       [](const QString& up, const ContextoConselho&) {
         return Fixo("A nota fiscal está com diferença na base de cálculo. Talvez você tenha informado imposto e "
                     "utilizado um CST ou CSOSN que não permite imposto ou que a base de cálculo esteja incorreta ou "
                     "Alicota incorreta.||(") +
                up.mid(up.indexOf(QLatin1String("VBC INFORMADO: ")), 1000);
       }},
      {{Fixo("CFOP DE OPERAçãO INTERESTADUAL E IDDEST DIFERE DE 2")},
       [](const QString&, const ContextoConselho&) {
         return Fixo("O CFOP informado é de operação entre Estados diferentes e o cliente é do mesmo Estado do emitente "
                     "da nota fiscal. Quando a nota fiscal é para dentro do mesmo estado deve ser usado CFOP iniciando "
                     "com 5 para nota de saída ou 1 para nota de entrada.");
       }},
      {{Fixo("CFOP DE OPERAçãO INTERNA E IDDEST DIFERE DE 1")},
       [](const QString&, const ContextoConselho&) {
         return Fixo("O CFOP informado é de operação no mesmo Estado e o cliente é de um Estado diferente do emitente "
                     "da nota. Quando a nota fiscal é para ou de fora do Estado deve ser usado CFOP iniciando com 6 "
                     "para nota de saída ou 2 para nota de entrada.");
       }},
      {{"NCM INEXISTENTE"}, ItemNcmConselho},
  };
  return guardados;
}

const ChaveConselho* AcharConselho(const std::vector<ChaveConselho>& tabela, const QString& up) {
  for (const ChaveConselho& c : tabela)
    for (const QString& chave : c.chaves)
      if (up.contains(MaiusculasConselho(chave))) return &c;
  return nullptr;
}

const QString ChaveCripto = QStringLiteral("CRYPTO");

}  // namespace

QString MaiusculasConselho(const QString& texto) {
  QString s = texto;
  for (QChar& ch : s)
    if (ch >= u'a' && ch <= u'z') ch = QChar(ch.unicode() - 32);
  return s;
}

Conselho ConselhoGeracao(const QString& erro, const ContextoConselho& contexto) {
  const QString up = MaiusculasConselho(erro);
  Conselho c{Conselho::Forma::Caixa, erro, up.contains(ChaveCripto)};
  if (const ChaveConselho* k = AcharConselho(CaixasConselho(), up)) c.texto = k->resposta(up, contexto);
  return c;
}

Conselho ConselhoEnvio(const QString& erro, const ContextoConselho& contexto) {
  const QString up = MaiusculasConselho(erro);
  if (const ChaveConselho* k = AcharConselho(GuardadosConselho(), up))
    return {Conselho::Forma::Guardado, k->resposta(up, contexto), false};
  if (up.contains(ChaveCripto)) return {Conselho::Forma::Nenhum, {}, true};
  if (const ChaveConselho* k = AcharConselho(CaixasConselho(), up))
    return {Conselho::Forma::Caixa, k->resposta(up, contexto), false};
  return {Conselho::Forma::Guardado, erro, false};
}
