object Q03_08: TQ03_08
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Eligible termination payments'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 100
    Text.Strings = (
      '<S12;T1>Item 4 - Eligible termination payments<.>'
      ''
      'Did you receive an eligible termination payment (ETP)?')
  end
end
