object WrongDobForm: TWrongDobForm
  Left = 200
  Top = 120
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Lodgment error - Date of birth mismatch'
  ClientHeight = 323
  ClientWidth = 432
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -13
  FormStyle = fsStayOnTop
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 16
  object TextLbl1: TTextLbl
    Left = 12
    Top = 10
    Width = 408
    Height = 262
    Text.Strings = (
      '<T1>Your tax return could not be lodged.<.>'
      '<L10>The date of birth in your tax return does not match the date of birth'
      'you gave when you completed the verification process.'
      '<L10>The password you entered must belong to the person whose tax return'
      'is being lodged. Please check the date of birth in your tax return.'
      '<L10>The date of birth you keyed during verification is shown on the printed'
      'password page: it is the digits after the dash in the line'
      '<T1>your request id<.>.'
      '<L10>If the dates still do not match, you must complete the verification'
      'process again and download new security software with a new'
      'digital signature.')
  end
  object OkBtn: TBitBtn
    Left = 236
    Top = 284
    Width = 88
    Height = 27
    Hint = 'Click here to return to the interview process to correct this error.'
    Caption = 'OK'
    ParentShowHint = False
    ShowHint = True
    TabOrder = 0
    OnClick = OkBtnClick
  end
  object Help: TBitBtn
    Tag = 122
    Left = 332
    Top = 284
    Width = 88
    Height = 27
    Hint = 'Obtain further help in this area.'
    Caption = '&Help'
    ParentShowHint = False
    ShowHint = True
    TabOrder = 1
    OnClick = HelpClick
  end
end
