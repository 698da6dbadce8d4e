object QCGT_08b: TQCGT_08b
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Unit trust'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 15
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<T1>Unit trust<.>'
      ''
      'Each CGT event of units in a unit trust is entered on its own'
      'worksheet, over the Sections below. Answer each Section in turn; the'
      'program works out the capital gain or capital loss from them.'
      ''
      '- Section 1  Registration and acquisition'
      '- Section 2  Calculated/adjusted cost base and reduced cost base'
      '- Section 3  Cost elements'
      '- Section 4  Capital gain component as part of a trust distribution'
      '- Section 5  Date of CGT event and capital proceeds'
      '- Section 6  Deferral of gain'
      '- Section 7  Summary')
  end
end
