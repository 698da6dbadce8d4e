object QM2_06: TQM2_06
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'M2 - Other Items - Medicare Levy Surcharge'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 860
  VertScrollBar.Margin = 0
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 110
    Text.Strings = (
      '<S12;T1>M2 - Medicare levy surcharge<.>'
      ''
      'Your taxable income for surcharge purposes was below the relevant'
      'income threshold.'
      ''
      'You do not have to pay the Medicare levy surcharge.')
  end
end
