object Q36_04: TQ36_04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T1 - Tax Offsets - Spouse'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1175
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 200
    Text.Strings = (
      '<S12;T1>Family tax benefit Part B<.>'
      ''
      '<T1>If you had a dependent child for any part of the year, were you or<.>'
      '<T1>your spouse entitled to FTB Part B at ANY time during the period you<.>'
      '<T1>had a spouse?<.>')
  end
end
