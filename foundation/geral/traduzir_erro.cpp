#include "foundation/geral/traduzir_erro.h"

#include <typeinfo>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/controle_campo_branco.h"
#include "foundation/ini/perfil.h"
#include "foundation/texto/separadores.h"

namespace {
using TipoErro = EDatabaseError::Tipo;

TraducaoErro Reconhecido(const QString& cabecalho, const QString& mensagem) {
  TraducaoErro t;
  t.cabecalho = cabecalho;
  t.mensagem = mensagem;
  t.reconhecido = true;
  return t;
}

TraducaoErro NaoReconhecido(const QString& mensagem) {
  TraducaoErro t;
  t.mensagem = mensagem;
  return t;
}

// The caption the user knows a field by: its label in the data set that
// raised the error, else in a data set of the connection that has it (one
// being edited first); else its name.
QString LegendaCampo(const QString& campo, const QObject* origem = nullptr) {
  if (const auto* ds = qobject_cast<const TDataSet*>(origem))
    if (const TField* f = ds->FindField(campo)) return f->DisplayLabel.isEmpty() ? campo : f->DisplayLabel;
  const TField* achado = nullptr;
  if (Conexao)
    for (TDataSet* ds : Conexao->DataSets()) {
      const TField* f = ds->FindField(campo);
      if (!f) continue;
      const bool editando = ds->Editando();
      if (editando || !achado) achado = f;
      if (editando) break;
    }
  return achado && !achado->DisplayLabel.isEmpty() ? achado->DisplayLabel : campo;
}

// The table's entry in the data dictionary (caption and menu path), or its
// name when the dictionary does not list it.
QString LegendaTabela(const QString& tabela) {
  if (tabela.isEmpty()) return tabela;
  try {
    return TPerfil(QStringLiteral("\\ini\\tabelas.ini")).ReadString(QStringLiteral("tabelas"), tabela, tabela);
  } catch (...) {
    return tabela;
  }
}

// The last table of the connection that is inserting, or empty.
QString TabelaInserindo() {
  QString nome;
  if (Conexao)
    for (TDataSet* ds : Conexao->DataSets())
      if (auto* t = dynamic_cast<Tabela*>(ds); t && t->State() == TDataSetState::dsInsert) nome = t->TableName();
  return nome;
}

QString Numero(QString limite) { return limite.replace(QLatin1Char('.'), SeparadorDecimalAtual()); }

// A value that does not read as what it should be.
TraducaoErro ValorRecusado(ValorEsperado esperado, const QString& valor, const QString& original) {
  switch (esperado) {
    case ValorEsperado::Real:
      return Reconhecido(QStringLiteral("Erro nos dados"),
                         QLatin1Char('\'') + valor + QStringLiteral("' não é um valor real válido."));
    case ValorEsperado::Inteiro:
      return Reconhecido(QStringLiteral("Valor não aceito"),
                         QStringLiteral("Era esperado um número do tipo inteiro, porém foi informado o texto '") +
                             valor + QStringLiteral("', favor verificar essa informação"));
    case ValorEsperado::Data:
      return Reconhecido(QStringLiteral("Valor digitado não aceito"), QStringLiteral("Data não é válida"));
    case ValorEsperado::Outro: break;
  }
  return NaoReconhecido(original);
}

TraducaoErro CampoObrigatorio(const EDatabaseError& e) {
  if (e.Campo().isEmpty())
    return Reconhecido(QStringLiteral("Algum campo ficou em branco."),
                       QStringLiteral("Você não preencheu algum campo obrigatório.||Preencha esse campo ou "
                                      "cancele a operação."));
  // A field the dictionary gives no caption is named by the label of the box
  // it is typed into ("Cidade", not "cid").
  const auto* recusou = qobject_cast<const TDataSet*>(e.DataSet.data());
  QString legenda = LegendaCampo(e.Campo(), recusou);
  if (legenda.compare(e.Campo(), Qt::CaseInsensitive) == 0)
    if (const QString doControle = LegendaDoControleEmBranco(ControleDoCampoEmBranco(e.Campo(), recusou));
        !doControle.isEmpty())
      legenda = doControle;
  TraducaoErro t = Reconhecido(QStringLiteral("O campo '") + legenda + QStringLiteral("' está em branco."),
                               QStringLiteral("SemMensagem"));
  t.acao = TraducaoErro::Acao::CampoEmBranco;
  t.campo = e.Campo();
  t.dataSet = e.DataSet;
  return t;
}

TraducaoErro CampoNaoEncontrado(const QString& campo) {
  return Reconhecido(QStringLiteral("Favor atualizar o sistema"),
                     QStringLiteral("Era esperado um campo que não foi encontrado, geralmente isso ocorre quando:|"
                                    ">> deu falha durante uma atualização ou |>> importação de arquivo de outra "
                                    "filial que tem uma versão mais recente.|Em ambos os casos basta atualizar o "
                                    "sistema. |Nome do campo: ") +
                         campo + QLatin1Char('.'));
}

TraducaoErro Bloqueio(const EDatabaseError& e) {
  if (e.PropriaSessao) {
    TraducaoErro t = NaoReconhecido(QStringLiteral("Por favor, volte para tela inicial do sistema e tente novamente"));
    t.cabecalho = QStringLiteral("Registro sendo usado pelo sistema");
    return t;
  }
  return Reconhecido(QStringLiteral("Registro sendo usado por outro usuário"),
                     QStringLiteral("Esse registro da tabela ") + LegendaTabela(e.Campo()) +
                         QStringLiteral(" está sendo usado pelo usuário do windows ") + e.Detentor);
}

TraducaoErro TabelaInexistente(const EDatabaseError& e) {
  // The message also says what is missing and where.
  return Reconhecido(QStringLiteral("Arquivo de dados não pode ser aberto, favor reiniciar o computador e/ou "
                                    "reinstalar o sistema"),
                     QStringLiteral("Arquivo: ") + e.Campo().left(50) + QStringLiteral("|Local: ") +
                         (Conexao ? Conexao->Parametros.Banco : QString()) +
                         QStringLiteral("|A tabela não existe neste banco de dados."));
}

TraducaoErro ForaDeFaixa(const EDatabaseError& e) {
  if (e.Minimo.isEmpty() || e.Maximo.isEmpty()) return NaoReconhecido(e.Mensagem());
  return Reconhecido(QStringLiteral("O campo ") + LegendaCampo(e.Campo(), e.DataSet.data()) +
                         QStringLiteral(" está incorreto."),
                     QStringLiteral("Esse campo só aceita valores entre ") + Numero(e.Minimo) +
                         QStringLiteral(" e ") + Numero(e.Maximo));
}

TraducaoErro ChaveDuplicada(const EDatabaseError& e) {
  const QString tabela = TabelaInserindo();
  if (tabela.isEmpty()) return NaoReconhecido(e.Mensagem());
  return NaoReconhecido(QStringLiteral("Erro interno ao confirmar tabela ") + tabela +
                        QStringLiteral(" devido a existência de um código repetido"));
}

// Data or an index the server found damaged.
bool Danificado(const QString& sqlState) {
  return sqlState == QLatin1String("XX001") || sqlState == QLatin1String("XX002");
}

TraducaoErro ErroDoBanco(const EDatabaseError& e) {
  switch (e.tipo()) {
    case TipoErro::CampoObrigatorio: return CampoObrigatorio(e);
    case TipoErro::Conversao:
      if (e.Esperado == ValorEsperado::Outro)
        return Reconhecido(QStringLiteral("Valor digitado não aceito"), QStringLiteral("Digite um valor correto"));
      return ValorRecusado(e.Esperado, e.Valor, e.Mensagem());
    case TipoErro::ForaDeFaixa: return ForaDeFaixa(e);
    case TipoErro::CampoNaoEncontrado:
    case TipoErro::ColunaInexistente: return CampoNaoEncontrado(e.Campo());
    case TipoErro::ChaveDuplicada: return ChaveDuplicada(e);
    case TipoErro::Bloqueio: return Bloqueio(e);
    case TipoErro::TabelaInexistente: return TabelaInexistente(e);
    case TipoErro::RegistroInexistente:
      return Reconhecido(QStringLiteral("Erro nos dados"),
                         QStringLiteral("O registro que você deseja acessar não está disponível, verifique se você "
                                        "tem permissão para acessá-lo."));
    case TipoErro::ConjuntoVazio: return Reconhecido(QStringLiteral("Erro nos dados"), QStringLiteral("Não existe cadastro"));
    case TipoErro::SomenteLeitura:
      return Reconhecido(QStringLiteral("Não pode alterar"),
                         QStringLiteral("O campo '") + LegendaCampo(e.Campo(), e.DataSet.data()) +
                             QStringLiteral("' não pode ser alterado.|Verifique a sua permissão."));
    case TipoErro::ConexaoPerdida:
    case TipoErro::EstadoInvalido:
    case TipoErro::Outro: break;
  }
  if (Danificado(e.SqlState())) {
    TraducaoErro t = NaoReconhecido(e.Mensagem());
    t.acao = TraducaoErro::Acao::ConferirTabelas;
    return t;
  }
  return NaoReconhecido(e.Mensagem());
}

// The e-mail server not reached in time, or not reached at all: the user
// reads what to look at instead of the transport's own words.
TraducaoErro ErroDeEnvioEmail(const EEnvioEmail& e) {
  switch (e.tipo()) {
    case EInternet::Tipo::TempoEsgotado:
      return Reconhecido(QStringLiteral("Erro de Conexão (error # 10060)"),
                         QStringLiteral("O Sistema não conseguiu enviar o email por exceder o tempo de conexão. "
                                        "Verificar se a conta de email não está bloqueada ou sem internet."));
    case EInternet::Tipo::SemConexao:
      return Reconhecido(QStringLiteral("Erro de Conexão (error # 11001)"),
                         QStringLiteral("O Sistema não conseguiu enviar o email por estar sem internet."));
    default: return NaoReconhecido(e.Mensagem());
  }
}

TraducaoErro ErroDeArquivo(const EArquivo& e) {
  TraducaoErro t = NaoReconhecido(e.Mensagem());
  QString arquivo = e.Arquivo();
  arquivo.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (arquivo.endsWith(QLatin1String("ini/config.ini"), Qt::CaseInsensitive)) {
    t.acao = TraducaoErro::Acao::SoRegistrar;
    t.reconhecido = true;
  }
  return t;
}
}  // namespace

TraducaoErro TraduzirErro(std::exception_ptr erro) {
  try {
    std::rethrow_exception(erro);
  } catch (const tMeuErro& e) {
    // Only the class itself, not one derived from it, is the program's own
    // way of telling the user.
    TraducaoErro t = NaoReconhecido(e.Mensagem());
    t.reconhecido = typeid(e) == typeid(tMeuErro);
    return t;
  } catch (const EDatabaseError& e) {
    return ErroDoBanco(e);
  } catch (const EConvertError& e) {
    return ValorRecusado(e.Esperado, e.Valor, e.Mensagem());
  } catch (const EArquivo& e) {
    return ErroDeArquivo(e);
  } catch (const EEnvioEmail& e) {
    return ErroDeEnvioEmail(e);
  } catch (const std::exception& e) {
    return NaoReconhecido(QString::fromUtf8(e.what()));
  } catch (...) {
    return NaoReconhecido(QStringLiteral("Erro desconhecido"));
  }
}

TraducaoErro TraduzirErroCapturado(std::exception_ptr erro, const QString& cabecalho) {
  TraducaoErro t = TraduzirErro(erro);
  if (!t.reconhecido) t.cabecalho = cabecalho;
  return t;
}
