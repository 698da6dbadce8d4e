object Q36_04a: TQ36_04a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T1 - Tax Offsets - Child-Housekeeper'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1176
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
      '<T1>Were you entitled to FTB Part B at ANY time during the period you had<.>'
      '<T1>a child-housekeeper?<.>')
  end
end
