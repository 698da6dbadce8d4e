object QCGT_01b: TQCGT_01b
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Introduction'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 263
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<T1>The four steps of capital gains<.>'
      ''
      'Item 17 is completed in four steps:'
      ''
      '1.  Working out whether a CGT event happened to you.'
      '2.  Working out a capital gain or capital loss'
      '3.  Working out your net capital gain or net capital loss '
      '4.  Complying with capital gains tax'
      ''
      'The pages that follow take you through each step in turn.')
  end
end
