object QCGT_01: TQCGT_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Introduction'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 674
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<T1>Capital gains<.>'
      ''
      'A capital gain or a capital loss arises when a CGT event happens to'
      'you. The most common CGT event is the disposal of an asset, such as'
      'shares, units in a unit trust, real estate or a collectable, but an'
      'event can also happen without a disposal, for example when a trust'
      'distributes a net capital gain to you or makes a non-assessable'
      'payment to you.'
      ''
      'The interview goes through the kinds of asset and event one by one'
      'and asks, for each, whether a CGT event happened to you during the'
      'income year. For each event it gathers what is needed to work out'
      'the capital gain or capital loss.'
      ''
      'From your answers Morvane works out your net capital gain or net'
      'capital loss and completes the capital gains tax schedule for you.')
  end
end
