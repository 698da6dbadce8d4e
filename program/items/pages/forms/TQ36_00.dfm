object Q36_00: TQ36_00
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T1 - Tax Offsets - Spouse'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 796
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
      '<S12;T1>Dependant tax offsets<.>'
      ''
      '<T1>Do you have a dependant who is maintained by you?<.>'
      ''
      'Only Australian residents can claim a dependant tax offset. Family tax'
      'benefit (FTB) has changed these offsets: a spouse, child-housekeeper'
      'or housekeeper offset may be reduced or not allowed when you or your'
      'spouse were entitled to FTB Part B.')
  end
end
